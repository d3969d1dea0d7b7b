#pragma once

#include <QFrame>
#include <array>
#include <vector>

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

    // A value label (1, 3, 5 or 7) or Text1 shows text; a control too narrow for its text widens
    // to it and moves what stands to its right along.
    void setValue(int index, const QString& text);
    void setPosition(const QString& text);
    // The width, in pixels, that shows everything on the strip whole.
    int neededWidth() const { return neededWidth_; }

signals:
    void neededWidthChanged();

private:
    struct Item {
        QWidget* widget;
        double left, top, width, height; // the design's place, in twips
    };
    void layOut();

    std::array<QLabel*, 8> labels_{};
    QLineEdit* text1_;
    QScrollBar* hScroll1_;
    std::vector<Item> items_; // from the left
    int neededWidth_ = 0;
};

} // namespace hopmaze::ui
