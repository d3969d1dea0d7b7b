#pragma once

#include "lattice/model/LatticeMetrics.h"

#include <QFrame>

class QLineEdit;
class QScrollBar;

namespace lattice::ui {

// Frame3(i), the replay of one attempt of an opened game: the position as text and a slider that
// takes the saved moves one by one.
class ReplayPanel : public QFrame {
    Q_OBJECT
public:
    ReplayPanel(int attempt, QWidget* parent);

    QLineEdit* text() const { return text_; }
    QScrollBar* slider() const { return slider_; }
    // Text12 and HScroll1 together, as only the selected attempt's take input.
    void setControlsEnabled(bool enabled);
    // Open: range 0 to moves at 0, without a replay step; shown when there is a move to replay.
    void setUp(int moves);
    // The panel's place on the window, in twips, as the board's build gives it.
    void place(const TwipBox& design);
    // Text12 shows the position; the panel widens where the text needs more room.
    void showPosition(const QString& position);

signals:
    // The slider's Change to value.
    void stepped(int value);

private:
    void slid(int value);
    void layOut();

    int attempt_;
    TwipBox design_;
    QLineEdit* text_;
    QScrollBar* slider_;
    int value_ = 0; // the slider's value at its last Change
};

} // namespace lattice::ui
