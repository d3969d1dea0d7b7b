#pragma once

#include <QFrame>
#include <array>

class QLabel;
class QLineEdit;
class QScrollBar;

namespace hopmaze::ui {

// Frame2 below the board: the board's size, the score and the clock, with the replay slider
// HScroll1 and its position box Text1 at its left end.
class StatusStrip : public QFrame {
    Q_OBJECT
public:
    explicit StatusStrip(QWidget* parent = nullptr);

    void setPlace(double left, double top, double width, double height);

    // Label1(0..7): "Rows:", rows, "Columns:", columns, "Score:", score, "Timer:", clock.
    QLabel* label(int index) const { return labels_.at(static_cast<std::size_t>(index)); }
    QLineEdit* text1() const { return text1_; }
    QScrollBar* hScroll1() const { return hScroll1_; }

private:
    std::array<QLabel*, 8> labels_{};
    QLineEdit* text1_;
    QScrollBar* hScroll1_;
};

} // namespace hopmaze::ui
