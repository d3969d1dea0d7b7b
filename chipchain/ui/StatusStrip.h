#pragma once

#include <QFrame>
#include <array>

class QLabel;
class QLineEdit;
class QScrollBar;

namespace chipchain::ui {

// Frame1, the strip below the board: the replay control (the scroll bar HScroll1 with the
// position text Text1 over its middle, leaving its two arrows free) and the status labels
// Label3(0) to Label3(6).
class StatusStrip : public QFrame {
    Q_OBJECT
public:
    explicit StatusStrip(QWidget* parent);

    QScrollBar* scrollBar() const { return hScroll1_; }
    QLineEdit* positionText() const { return text1_; }
    QLabel* label(int index) const { return labels_[static_cast<std::size_t>(index)]; }

    // Text1 empty and both parts of the replay control disabled, as New leaves them.
    void resetReplay();
    void disableReplay();

private:
    QScrollBar* hScroll1_;
    QLineEdit* text1_;
    std::array<QLabel*, 7> labels_{};
};

} // namespace chipchain::ui
