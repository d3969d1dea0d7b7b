#pragma once

#include "chipchain/model/Board.h"
#include "chipchain/model/ColorStore.h"

#include <QGraphicsView>
#include <vector>

class QGraphicsEllipseItem;
class QGraphicsRectItem;

namespace chipchain::ui {

class ChipLabelItem;

// The board box Picture1: a picture box with a sunken two-pixel border whose inner area is a
// scene in twips holding the cell controls Shape1(i), Shape2(i) and Label1(i). Its mouse events
// go to the board, or to the number label they started on, the way a control keeps the mouse
// from a press until the last button is released.
class BoardView : public QGraphicsView {
    Q_OBJECT
public:
    explicit BoardView(QWidget* parent);

    // Unloads the cells of the last board and loads one set per cell of the new one.
    void loadCells(const Board& board, const ColorStore& colors);
    // Shows the chips and numbers as the board has them.
    void showBoard(const Board& board);
    // The box placed and sized in twips; the scene is its inner area.
    void place(double left, double top, double width, double height);

    // The cells of the board on display; the items beyond them are hidden.
    int cellCount() const { return active_; }
    QGraphicsRectItem* square(int index) const { return squares_[static_cast<std::size_t>(index)]; }
    QGraphicsEllipseItem* circle(int index) const { return circles_[static_cast<std::size_t>(index)]; }
    ChipLabelItem* label(int index) const { return labels_[static_cast<std::size_t>(index)]; }

    // Where a point of the inner area (twips) lies on screen, for tests and the drag of a player.
    QPoint viewportPoint(double x, double y) const;

signals:
    // label is the index of the number label the event belongs to, or -1 for the board box.
    // buttons: 1 left, 2 right, 4 middle (the button of a press or release, those held for a
    // move); shift: 1 Shift, 2 Ctrl, 4 Alt; x and y in twips from the inner top-left corner.
    void pressed(int label, int button, int shift, double x, double y);
    void moved(int label, int buttons, int shift, double x, double y);
    void released(int label, int button, int shift, double x, double y);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int labelAt(QPointF scenePoint) const;

    std::vector<QGraphicsRectItem*> squares_;
    std::vector<QGraphicsEllipseItem*> circles_;
    std::vector<ChipLabelItem*> labels_;
    int active_ = 0;
    bool captured_ = false;
    int captureLabel_ = -1;
};

// The shift state of an event's modifiers: 1 Shift, 2 Ctrl, 4 Alt.
int ShiftState(Qt::KeyboardModifiers modifiers);

} // namespace chipchain::ui
