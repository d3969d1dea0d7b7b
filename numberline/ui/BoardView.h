#pragma once

#include "numberline/model/NumberLineGame.h"

#include <QGraphicsView>
#include <array>

class QGraphicsEllipseItem;
class QGraphicsLineItem;
class QGraphicsScene;

namespace numberline::ui {

class NumberLabelItem;

// The board in the board frame: one scene in twips with, per cell, the circle Shape1(i), the
// number label Label1(i) and the centre marker Shape2(i), and the line items Line1 to Line4
// (items 1 to 100). Only the number labels take clicks; a click anywhere else falls through to
// the frame with its place in twips.
class BoardView : public QGraphicsView {
    Q_OBJECT
public:
    BoardView(const QSizeF& frameTwips, QWidget* parent);

    // Shows the board as the game leaves it.
    void sync(const NumberLineGame& game);

    QGraphicsEllipseItem* circle(int i) const { return circles_[static_cast<std::size_t>(i)]; }
    NumberLabelItem* label(int i) const { return labels_[static_cast<std::size_t>(i)]; }
    QGraphicsEllipseItem* marker(int i) const { return markers_[static_cast<std::size_t>(i)]; }
    // Item i of Line1 to Line4 (array 0 to 3, item 1 to 100).
    QGraphicsLineItem* line(int array, int item) const;
    // The view's point of a place on the board, in twips.
    QPoint pointAt(double x, double y) const;

signals:
    void frameMouseUp(MouseButton button, double x, double y);
    void labelMouseUp(int index, MouseButton button);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void syncLines(const Board& board);

    QGraphicsScene* scene_;
    std::array<QGraphicsEllipseItem*, Board::CellCount> circles_{};
    std::array<NumberLabelItem*, Board::CellCount> labels_{};
    std::array<QGraphicsEllipseItem*, Board::CellCount> markers_{};
    std::array<std::array<QGraphicsLineItem*, Board::CellCount>, LineArrays> lines_{};
    // The build whose lines are on the scene.
    bool linesShown_ = false;
};

} // namespace numberline::ui
