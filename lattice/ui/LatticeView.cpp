/*
 * Draws the board as items of a graphics scene measured in twips and reports clicks in the same
 * unit. Items are kept in lists and reused from build to build: point items stand at the point's
 * index, with element 0 a hidden template, while grid lines and their labels use element 0 too.
 * build places the items, shows the state of every point and lays the grid; showPoints then
 * refreshes just the points it is given. cleanFrm belongs before a build that follows a larger
 * board.
 */
#include "lattice/ui/LatticeView.h"

#include "lattice/ui/LabelItem.h"
#include "shell/ui/Files.h"
#include "shell/ui/Twips.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QPainterPath>

namespace lattice::ui {

using shell::ui::ColorValue;

namespace {

// The stacking the controls reach by loading order and bringing to the front: a mark under its
// step marker, a piece over both, the move number on top; the grid over the pieces.
constexpr double EdgeZ = -1;
constexpr double MarkZ = 1;
constexpr double MarkerZ = 2;
constexpr double DiscZ = 3;
constexpr double GridZ = 4;
constexpr double LabelZ = 5;

constexpr unsigned GridColour = 0xFF80FF;
constexpr unsigned White = 0xFFFFFF;

QPen Border(unsigned colour)
{
    QPen pen(ColorValue(colour));
    // A cosmetic pen keeps its width in pixels whatever the view's scale; otherwise the line would
    // be one twip wide and almost vanish.
    pen.setCosmetic(true);
    pen.setWidth(1);
    return pen;
}

void Colour(QGraphicsEllipseItem* shape, unsigned colour)
{
    shape->setPen(Border(colour));
    shape->setBrush(ColorValue(colour));
}

QGraphicsEllipseItem* Circle(QGraphicsScene* scene, double size, double z)
{
    auto* item = scene->addEllipse(0, 0, size, size);
    item->setZValue(z);
    // With no accepted buttons a press passes through the shape to whatever lies below.
    item->setAcceptedMouseButtons(Qt::NoButton);
    // Hidden until showPoints decides, so a new item does not flash up at the scene's origin.
    item->hide();
    return item;
}

LabelItem* MoveLabel(QGraphicsScene* scene)
{
    auto* label =
        new LabelItem(LabelWidth, LabelHeight,
                      shell::ui::SceneFont(QStringLiteral("Arial Narrow"), 8.25, true), Qt::AlignCenter);
    label->setZValue(LabelZ);
    label->hide();
    // The scene owns the item from here on; the view's lists only point to it.
    scene->addItem(label);
    return label;
}

QGraphicsLineItem* GridLineItem(QGraphicsScene* scene)
{
    auto* line = scene->addLine(QLineF(), Border(GridColour));
    line->setZValue(GridZ);
    line->setAcceptedMouseButtons(Qt::NoButton);
    return line;
}

LabelItem* GridLabel(QGraphicsScene* scene, double width)
{
    auto* label =
        new LabelItem(width, 255, shell::ui::SceneFont(QStringLiteral("Arial"), 8.25, true), Qt::AlignCenter);
    label->setColours(ColorValue(GridColour), std::nullopt);
    label->setZValue(LabelZ);
    scene->addItem(label);
    return label;
}

// Nothing happens when first is at or past the end of the list.
template <typename Item> void HideFrom(const std::vector<Item*>& items, std::size_t first)
{
    for (std::size_t i = first; i < items.size(); ++i)
        items[i]->hide();
}

} // namespace

LatticeView::LatticeView(QWidget* parent)
    : QGraphicsView(parent)
{
    setObjectName(QStringLiteral("Board"));
    auto* scene = new QGraphicsScene(this);
    // The board changes wholesale at every build and is searched only at a click.
    scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    setScene(scene);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Scaling the view lets every position in the scene be given in twips, and mapToScene turns
    // pixels back into twips.
    setTransform(QTransform::fromScale(1 / shell::ui::TwipsPerPixel, 1 / shell::ui::TwipsPerPixel));
    setRenderHint(QPainter::Antialiasing);
    setFocusPolicy(Qt::NoFocus);

    edges_ = scene->addPath(QPainterPath(), Border(0x000000));
    edges_->setZValue(EdgeZ);
    edges_->setAcceptedMouseButtons(Qt::NoButton);
    makeTemplates();
}

// Fills element 0 of every list, so that the point items made later land at indexes from 1, the
// same as the board's point numbers.
void LatticeView::makeTemplates()
{
    QGraphicsScene* s = scene();
    shape1_.push_back(Circle(s, MarkerSize, MarkerZ));
    shape2_.push_back(Circle(s, DiscSize, DiscZ));
    shape3_.push_back(Circle(s, MarkSize, MarkZ));
    Colour(shape3_[0], TargetColour);
    label1_.push_back(MoveLabel(s));
    line1_.push_back(GridLineItem(s));
    line2_.push_back(GridLineItem(s));
    label3_.push_back(GridLabel(s, 345));
    label2_.push_back(GridLabel(s, 255));
    // GridLineItem and GridLabel leave their items visible, unlike Circle and MoveLabel, so the
    // grid templates are hidden here.
    for (QGraphicsItem* item :
         {static_cast<QGraphicsItem*>(line1_[0]), static_cast<QGraphicsItem*>(line2_[0]),
          static_cast<QGraphicsItem*>(label3_[0]), static_cast<QGraphicsItem*>(label2_[0])})
        item->hide();
}

void LatticeView::setArea(double width, double height)
{
    // A fixed rectangle keeps the scene's origin in the window's corner; without it the scene
    // would grow with its items.
    scene()->setSceneRect(0, 0, width, height);
}

// Items are hidden and not deleted, ready for the next build. build does not hide surplus ones
// itself: after size 9 with 523 points, a board of size 4 uses 113, and items 114 to 523 would
// stay as they were.
void LatticeView::cleanFrm()
{
    for (auto* items : {&shape1_, &shape2_, &shape3_})
        HideFrom(*items, 1);
    HideFrom(label1_, 1);
    HideFrom(line1_, 1);
    HideFrom(label3_, 1);
    HideFrom(line2_, 1);
    HideFrom(label2_, 1);
    // With the counts at zero setGridShown touches no item until the next grid is laid.
    points_ = rowLines_ = columnLines_ = 0;
    edges_->setPath(QPainterPath());
}

void LatticeView::placePoint(const LatticeBoard& board, int index)
{
    const auto i = static_cast<std::size_t>(index);
    QGraphicsScene* s = scene();
    // Makes at most one set of items per call, so points must be placed in rising order from 1.
    // The four lists grow together, which lets the size of one stand for all.
    if (i == shape1_.size()) {
        shape1_.push_back(Circle(s, MarkerSize, MarkerZ));
        label1_.push_back(MoveLabel(s));
        shape2_.push_back(Circle(s, DiscSize, DiscZ));
        shape3_.push_back(Circle(s, MarkSize, MarkZ));
        Colour(shape3_[i], TargetColour);
    }
    const LatticeMetrics& m = board.metrics();
    const LatticePoint& p = board.point(index);
    const double cx = m.centreX(p.column);
    const double cy = m.centreY(p.row);

    Colour(shape1_[i], StepColor[static_cast<std::size_t>(p.step)]);
    // setPos takes the top left corner, so each item is moved back by half its size, rounded to
    // whole twips where the half is not whole: 142 for the label's 285, 218 for the disc's 435.
    shape1_[i]->setPos(cx - MarkerSize / 2, cy - MarkerSize / 2);
    label1_[i]->setPos(cx - 142, cy - 120);
    label1_[i]->setEnabled(p.nozzle);
    // A prohibited nozzle's disc is the small red one.
    const double disc = p.prohibited ? ProhibitedDiscSize : DiscSize;
    // The size is set in both cases, since a reused item may have had the other size on the board
    // before.
    shape2_[i]->setRect(0, 0, disc, disc);
    shape2_[i]->setPos(cx - (p.prohibited ? 100 : 218), cy - (p.prohibited ? 100 : 218));
    shape3_[i]->setPos(cx - 105, cy - 105);
}

void LatticeView::build(const LatticeGame& game, bool gridShown)
{
    const LatticeBoard& board = game.board();
    std::vector<int> all;
    all.reserve(static_cast<std::size_t>(board.pointCount()));
    for (int i = 1; i <= board.pointCount(); ++i) {
        placePoint(board, i);
        all.push_back(i);
    }
    points_ = board.pointCount();
    // Runs after the loop because showPoints needs the items that placePoint makes.
    showPoints(game, all);

    QPainterPath path;
    for (const Segment& edge : board.edges()) {
        // Each edge starts with its own moveTo, so one path item holds them all without joining
        // one to the next.
        path.moveTo(edge.x1, edge.y1);
        path.lineTo(edge.x2, edge.y2);
    }
    edges_->setPath(path);
    layGrid(board, gridShown);
}

void LatticeView::layGrid(const LatticeBoard& board, bool gridShown)
{
    // Serves both directions. A line and its label are added together, so the same index fits both
    // lists.
    auto lay = [&](std::vector<QGraphicsLineItem*>& lines, std::vector<LabelItem*>& labels,
                   const std::vector<GridLine>& grid, double labelWidth) {
        for (std::size_t t = 0; t < grid.size(); ++t) {
            if (t == lines.size()) {
                lines.push_back(GridLineItem(scene()));
                labels.push_back(GridLabel(scene(), labelWidth));
            }
            const GridLine& g = grid[t];
            lines[t]->setLine(g.line.x1, g.line.y1, g.line.x2, g.line.y2);
            labels[t]->setPos(g.labelLeft, g.labelTop);
            labels[t]->setCaption(shell::ui::FromLatin1(g.caption));
        }
    };
    lay(line1_, label3_, board.rowLines(), 345);
    lay(line2_, label2_, board.columnLines(), 255);
    // The counts are set before setGridShown, whose loops run up to them.
    rowLines_ = static_cast<int>(board.rowLines().size());
    columnLines_ = static_cast<int>(board.columnLines().size());
    setGridShown(gridShown);
}

void LatticeView::setGridShown(bool shown)
{
    // Before the first board only the templates are there, and the tick alone changes.
    for (int t = 0; t < rowLines_; ++t) {
        line1(t)->setVisible(shown);
        label3(t)->setVisible(shown);
    }
    for (int t = 0; t < columnLines_; ++t) {
        line2(t)->setVisible(shown);
        label2(t)->setVisible(shown);
    }
}

void LatticeView::showPoints(const LatticeGame& game, const std::vector<int>& points)
{
    for (const int i : points) {
        const PointState& s = game.state(i);
        shape1(i)->setVisible(s.markerShown);
        shape3(i)->setVisible(s.markShown);
        QGraphicsEllipseItem* disc = shape2(i);
        // A hidden disc keeps its old colour; it is coloured again whenever it is shown.
        if (s.discShown)
            Colour(disc, s.colour);
        disc->setVisible(s.discShown);
        LabelItem* label = label1(i);
        label->setCaption(QString::fromStdString(s.caption));
        // The label's back takes the point's colour, so the number seems to be written on the
        // piece itself.
        label->setColours(ColorValue(White), ColorValue(s.colour));
        label->setVisible(s.labelShown);
    }
}

void LatticeView::mouseReleaseEvent(QMouseEvent* event)
{
    // The scene gets the release first, so that its own mouse handling is finished before a click
    // is reported.
    QGraphicsView::mouseReleaseEvent(event);
    if (event->button() == Qt::NoButton)
        return;
    // A visible label takes the click; everything else lets it through to the board.
    if (qgraphicsitem_cast<LabelItem*>(itemAt(event->position().toPoint())))
        return;
    // The place of the release counts, not that of the press. The result is in twips, the unit
    // LatticeSession::click takes.
    const QPointF at = mapToScene(event->position().toPoint());
    emit boardClicked(at.x(), at.y());
}

} // namespace lattice::ui
