#pragma once

#include <QGroupBox>

class QLabel;
class QRadioButton;

namespace lattice::ui {

// The window and its attempt panels share one back colour.
inline constexpr unsigned WindowBack = 0xA0E0E0;

// Frame2(i), the panel of one attempt: its option button on the caption line and a strip in the
// attempt's colour with the score and the clock.
class AttemptPanel : public QGroupBox {
    Q_OBJECT
public:
    AttemptPanel(int attempt, QWidget* parent);

    int attempt() const { return attempt_; }
    QRadioButton* option() const { return option_; }
    QLabel* score() const { return score_; }
    QLabel* clock() const { return clock_; }
    // The "Time:" caption, whose back colour is the attempt's colour.
    QLabel* timeCaption() const { return timeCaption_; }

private:
    int attempt_;
    QRadioButton* option_;
    QLabel* score_;
    QLabel* clock_;
    QLabel* timeCaption_;
};

// Frame2's caption look: bold italic MS Sans Serif 9.75 in the attempt colour on the window's back.
void StyleAttemptFrame(QGroupBox* frame, int attempt);

// A label on an attempt strip: highlight-text colour on the attempt colour.
QLabel* StripLabel(QWidget* strip, const QString& caption, const QFont& font, double left, double top,
                   double width, double height);

} // namespace lattice::ui
