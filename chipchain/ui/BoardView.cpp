/*
 * Shows the board as three scene items per cell, a square, a circle and a label, and turns mouse
 * events into signals measured in twips. loadCells sizes, colours and places the items and leaves
 * circles and labels hidden; showBoard then reveals the ones the board has, and can be repeated
 * without a new load. The mouse handlers share a capture: the first press fixes the label, or
 * none, that later presses, moves and releases report until no button is held.
 */
#include "chipchain/ui/BoardView.h"

#include "chipchain/model/BoardGeometry.h"
#include "chipchain/ui/ChipLabelItem.h"
#include "shell/ui/Twips.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QMouseEvent>

namespace chipchain::ui {

namespace {

using shell::ui::ColorValue;

constexpr unsigned OliveBack = 0x008080;            // (128, 128, 0)
constexpr unsigned WindowBackground = 0x80000005u;  // the cell squares' border
constexpr unsigned ActiveCaptionText = 0x80000009u; // the chip circles' border

// An item outside the store gives colour value 0 instead of an index past its end.
QColor StoreColor(const ColorStore& colors, int item)
{
    if (item < 0 || item >= static_cast<int>(colors.size()))
        return ColorValue(0);
    return ColorValue(static_cast<unsigned>(colors[static_cast<std::size_t>(item)]));
}

// A cosmetic pen ignores the view's scale. The scene is in twips, so an ordinary pen of width 1
// would be shrunk with it to a fraction of a pixel.
QPen CosmeticPen(unsigned value)
{
    QPen pen(ColorValue(value));
    pen.setCosmetic(true);
    pen.setWidth(1);
    return pen;
}

} // namespace

int ShiftState(Qt::KeyboardModifiers modifiers)
{
    // The flags add up: Shift with Alt gives 1 + 4 = 5.
    return (modifiers & Qt::ShiftModifier ? ShiftKey : 0) | (modifiers & Qt::ControlModifier ? CtrlKey : 0) |
           (modifiers & Qt::AltModifier ? AltKey : 0);
}

BoardView::BoardView(QWidget* parent)
    : QGraphicsView(parent)
{
    using namespace shell::ui;
    setObjectName(QStringLiteral("Picture1"));
    auto* scene = new QGraphicsScene(this);
    // Up to 2 700 items that never move: a search index would cost more at every build than it saves.
    scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    setScene(scene);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // By default a view centres a scene smaller than itself, which would move the origin away from
    // the inner top-left corner.
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // One scene unit is one twip; this brings it down to pixels.
    setTransform(QTransform::fromScale(1 / TwipsPerPixel, 1 / TwipsPerPixel));
    setBackgroundBrush(ColorValue(OliveBack));
    setFocusPolicy(Qt::NoFocus);
    // Without tracking Qt reports moves only while a button is held, and moved would never tell of
    // plain hovering.
    setMouseTracking(true);
    setInteractive(false);
}

void BoardView::place(double left, double top, double width, double height)
{
    shell::ui::PlaceTwips(this, left, top, width, height);
    // The border takes its line width on both sides: 2 pixels make 4 off the width and 4 off the
    // height.
    const double inner = shell::ui::Twips(lineWidth() * 2);
    scene()->setSceneRect(0, 0, std::max(0.0, width - inner), std::max(0.0, height - inner));
}

void BoardView::loadCells(const Board& board, const ColorStore& colors)
{
    // The items of the last board are taken over, and those it had beyond the new one hidden
    // and kept for a later larger board: making and deleting the 2 700 items of the largest board
    // at every build would keep the player waiting.
    const int n = board.cellCount();
    // cellCount() still gives the last board's count here, so this must run before active_
    // changes. Going from 100 cells to 64 hides items 64 to 99; a larger board skips the loop.
    for (int i = n; i < cellCount(); ++i) {
        squares_[static_cast<std::size_t>(i)]->hide();
        circles_[static_cast<std::size_t>(i)]->hide();
        labels_[static_cast<std::size_t>(i)]->hide();
    }
    active_ = n;
    // The three vectors grow together, so one index reaches all the items of a cell. The scene
    // owns the items once added.
    while (static_cast<int>(squares_.size()) < n) {
        const int i = static_cast<int>(squares_.size());
        auto* square = new QGraphicsRectItem;
        square->setAcceptedMouseButtons(Qt::NoButton);
        auto* circle = new QGraphicsEllipseItem;
        circle->setZValue(1);
        circle->setAcceptedMouseButtons(Qt::NoButton);
        auto* label = new ChipLabelItem(i);
        label->setZValue(2);
        for (QGraphicsItem* item : {static_cast<QGraphicsItem*>(square), static_cast<QGraphicsItem*>(circle),
                                    static_cast<QGraphicsItem*>(label)})
            scene()->addItem(item);
        squares_.push_back(square);
        circles_.push_back(circle);
        labels_.push_back(label);
    }

    const int side = board.cellSize();
    const ChipTemplates t = ScaledTemplates(side);
    const QFont font = shell::ui::SceneFont(QStringLiteral("Arial"), t.labelPoints, true);
    const QColor fill = StoreColor(colors, ChipFillItem);
    const QColor number = StoreColor(colors, ChipNumberItem);
    const QPen squarePen = CosmeticPen(WindowBackground);
    const QPen circlePen = CosmeticPen(ActiveCaptionText);
    for (int i = 0; i < n; ++i) {
        const Cell cell = board.cellOf(i);
        const double left = cell.col * side;
        const double top = cell.row * side;
        QGraphicsRectItem* square = squares_[static_cast<std::size_t>(i)];
        square->setRect(left, top, side, side);
        square->setBrush(StoreColor(colors, board.CellColor(cell.row, cell.col)));
        square->setPen(squarePen);
        square->show();

        // Half of what the circle leaves free goes on each side: a cell of 600 with a circle of
        // 500 gives a margin of 50.
        const double circleLeft = left + (side - t.circle) / 2;
        const double circleTop = top + (side - t.circle) / 2;
        QGraphicsEllipseItem* circle = circles_[static_cast<std::size_t>(i)];
        circle->setRect(circleLeft, circleTop, t.circle, t.circle);
        circle->setBrush(fill);
        circle->setPen(circlePen);
        circle->hide();

        ChipLabelItem* label = labels_[static_cast<std::size_t>(i)];
        label->setLook(t.label, font, fill, number);
        // Clears the number a reused label may still hold from the last board.
        label->setCaption(0);
        // The label draws from its own origin and is moved by setPos, whereas the square and
        // circle carry scene coordinates in their rectangles.
        label->setPos(circleLeft + (t.circle - t.label) / 2, circleTop + (t.circle - t.label) / 2);
        label->hide();
    }
}

void BoardView::showBoard(const Board& board)
{
    // A board with more cells than were loaded is shown only as far as there are items for it.
    const int n = std::min(board.cellCount(), cellCount());
    for (int i = 0; i < n; ++i) {
        const CellView& v = board.view(i);
        circle(i)->setVisible(v.circle);
        label(i)->setVisible(v.label);
        label(i)->setCaption(v.caption);
    }
}

QPoint BoardView::viewportPoint(double x, double y) const
{
    return mapFromScene(QPointF(x, y));
}

// The label's whole square counts, not just its digits. A point on the circle but beside the label
// gives -1, as does one on a bare cell.
int BoardView::labelAt(QPointF point) const
{
    for (QGraphicsItem* item : scene()->items(point)) {
        if (auto* label = qgraphicsitem_cast<ChipLabelItem*>(item); label && label->isVisible())
            return label->index();
    }
    return -1;
}

void BoardView::mousePressEvent(QMouseEvent* event)
{
    // Mapped by hand because mapToScene takes whole pixels only, and the position may have
    // fractions.
    const QPointF at = viewportTransform().inverted().map(event->position());
    // A second button pressed while the first is held keeps the first one's label, even if the
    // pointer has moved on.
    if (!captured_) {
        captured_ = true;
        captureLabel_ = labelAt(at);
    }
    // The mask keeps left, right and middle; other buttons come out as 0.
    emit pressed(captureLabel_, static_cast<int>(event->button()) & 7, ShiftState(event->modifiers()), at.x(),
                 at.y());
}

void BoardView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click is a press like any other.
    mousePressEvent(event);
}

void BoardView::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF at = viewportTransform().inverted().map(event->position());
    const int target = captured_ ? captureLabel_ : labelAt(at);
    emit moved(target, static_cast<int>(event->buttons()) & 7, ShiftState(event->modifiers()), at.x(),
               at.y());
}

void BoardView::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF at = viewportTransform().inverted().map(event->position());
    // Settled before the capture ends, so the last release still goes to the label the press began
    // on.
    const int target = captured_ ? captureLabel_ : labelAt(at);
    // On a release, buttons() holds those still down: letting go of the right button with the left
    // held leaves 1, and the capture stays.
    if ((event->buttons() & 7) == 0)
        captured_ = false;
    emit released(target, static_cast<int>(event->button()) & 7, ShiftState(event->modifiers()), at.x(),
                  at.y());
}

} // namespace chipchain::ui
