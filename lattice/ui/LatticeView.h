#pragma once

#include "lattice/model/LatticeGame.h"

#include <QGraphicsView>
#include <vector>

class QGraphicsEllipseItem;
class QGraphicsLineItem;
class QGraphicsPathItem;

namespace lattice::ui {

class LabelItem;

// The lattice board on the window: a scene in twips with the four controls of every point, the
// lattice edges beneath them and the coordinate grid. It shows what the game holds and reports the
// clicks on the board.
class LatticeView : public QGraphicsView {
    Q_OBJECT
public:
    explicit LatticeView(QWidget* parent = nullptr);

    // The scene covers the window's client area, in twips.
    void setArea(double width, double height);
    // BuildBasis: the controls of every point, the edges and the grid of the game's board.
    void build(const LatticeGame& game, bool gridShown);
    // CleanFrm: the last board's controls and edges go; the templates stay.
    void cleanFrm();
    // Shows what changed on the listed points.
    void showPoints(const LatticeGame& game, const std::vector<int>& points);
    void setGridShown(bool shown);

    // Items by their control index; item 0 is the template.
    int pointCount() const { return points_; }
    QGraphicsEllipseItem* shape1(int i) const { return shape1_.at(static_cast<std::size_t>(i)); }
    QGraphicsEllipseItem* shape2(int i) const { return shape2_.at(static_cast<std::size_t>(i)); }
    QGraphicsEllipseItem* shape3(int i) const { return shape3_.at(static_cast<std::size_t>(i)); }
    LabelItem* label1(int i) const { return label1_.at(static_cast<std::size_t>(i)); }
    // The grid items of the board, Line1(0..2N+1) and Line2(0..4N+2) with their labels.
    int rowLineCount() const { return rowLines_; }
    int columnLineCount() const { return columnLines_; }
    QGraphicsLineItem* line1(int t) const { return line1_.at(static_cast<std::size_t>(t)); }
    LabelItem* label3(int t) const { return label3_.at(static_cast<std::size_t>(t)); }
    QGraphicsLineItem* line2(int t) const { return line2_.at(static_cast<std::size_t>(t)); }
    LabelItem* label2(int t) const { return label2_.at(static_cast<std::size_t>(t)); }
    QGraphicsPathItem* edges() const { return edges_; }

signals:
    // A click on the board, not on a label, at (x, y) twips.
    void boardClicked(double x, double y);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void makeTemplates();
    void placePoint(const LatticeBoard& board, int index);
    void layGrid(const LatticeBoard& board, bool gridShown);

    std::vector<QGraphicsEllipseItem*> shape1_, shape2_, shape3_;
    std::vector<LabelItem*> label1_;
    std::vector<QGraphicsLineItem*> line1_, line2_;
    std::vector<LabelItem*> label3_, label2_;
    QGraphicsPathItem* edges_;
    // Items beyond these counts are unloaded: hidden, and kept for the next board, since a scene
    // takes long to remove thousands of items one by one.
    int points_ = 0;
    int rowLines_ = 0;
    int columnLines_ = 0;
};

} // namespace lattice::ui
