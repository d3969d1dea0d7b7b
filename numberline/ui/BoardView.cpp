/*
 * Keeps a graphics scene in step with the game and turns mouse releases into signals. The
 * constructor creates the items once, named and hidden; sync then only moves, recolours, shows or
 * hides them from the model and writes nothing back to it. The line items are refreshed only when
 * the board's loaded flag changes. No item accepts mouse buttons, so mouseReleaseEvent looks up
 * what lies under the pointer and reports either a label's index or a place in twips.
 */
#include "numberline/ui/BoardView.h"

#include "numberline/ui/NumberLabelItem.h"
#include "shell/ui/Files.h"
#include "shell/ui/Twips.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QMouseEvent>

namespace numberline::ui {

namespace {

using shell::ui::ColorValue;

// Blue sits in the high byte and red in the low one, the reverse of the usual RRGGBB.
constexpr unsigned White = 0xFFFFFF;
constexpr unsigned MarkerBlue = 0xC00000; // (0, 0, 192)
constexpr unsigned LineColour = 0xC0E0FF; // (255, 224, 192)

// Stacked as the board is loaded: per cell its marker, circle and label, then the lines, with
// the labels brought to the front.
constexpr double LineZ = 300;
// Markers and circles end at 298 and the four line arrays at 699, so labels from 1000 up lie above
// both.
constexpr double LabelZ = 1000;

QRectF Rect(const TwipBox& box)
{
    return QRectF(box.left, box.top, box.width, box.height);
}

QPen Pen(unsigned colour)
{
    QPen pen(ColorValue(colour));
    // A cosmetic pen keeps its width in pixels; otherwise the view's scale from twips would thin
    // the outlines.
    pen.setCosmetic(true);
    return pen;
}

QGraphicsEllipseItem* Ellipse(QGraphicsScene* scene, const QString& name, double z)
{
    auto* item = scene->addEllipse(QRectF());
    item->setData(0, name);
    item->setZValue(z);
    item->setAcceptedMouseButtons(Qt::NoButton);
    item->hide();
    return item;
}

MouseButton ButtonOf(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return MouseButton::Left;
    case Qt::RightButton:
        return MouseButton::Right;
    default:
        // Side buttons land here too. FrameMouseUp ignores this value, while LabelMouseUp treats
        // it like the right button.
        return MouseButton::Middle;
    }
}

} // namespace

BoardView::BoardView(const QSizeF& frameTwips, QWidget* parent)
    : QGraphicsView(parent)
{
    using namespace shell::ui;
    setObjectName(QStringLiteral("Board"));
    scene_ = new QGraphicsScene(this);
    // A few hundred items that never move far: a search index costs more than it saves.
    scene_->setItemIndexMethod(QGraphicsScene::NoIndex);
    scene_->setSceneRect(0, 0, frameTwips.width(), frameTwips.height());
    setScene(scene_);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The scene is measured in twips and this scale alone turns them into pixels, so model
    // coordinates go into the items unconverted.
    setTransform(QTransform::fromScale(1 / TwipsPerPixel, 1 / TwipsPerPixel));
    setRenderHint(QPainter::Antialiasing);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);

    for (int i = 0; i < Board::CellCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        markers_[at] = Ellipse(scene_, QStringLiteral("Shape2(%1)").arg(i), 3 * i);
        markers_[at]->setBrush(ColorValue(MarkerBlue));
        markers_[at]->setPen(Pen(White));
        circles_[at] = Ellipse(scene_, QStringLiteral("Shape1(%1)").arg(i), 3 * i + 1);
        auto* label = new NumberLabelItem(i);
        label->setData(0, QStringLiteral("Label1(%1)").arg(i));
        label->setZValue(LabelZ + i);
        label->hide();
        scene_->addItem(label);
        labels_[at] = label;
    }
    const QPen linePen = Pen(LineColour);
    for (int a = 0; a < LineArrays; ++a) {
        for (int i = 0; i < Board::CellCount; ++i) {
            auto* item = scene_->addLine(QLineF(), linePen);
            item->setData(0, QStringLiteral("Line%1(%2)").arg(a + 1).arg(i + 1));
            item->setZValue(LineZ + a * Board::CellCount + i);
            item->setAcceptedMouseButtons(Qt::NoButton);
            item->hide();
            lines_[static_cast<std::size_t>(a)][static_cast<std::size_t>(i)] = item;
        }
    }
}

QGraphicsLineItem* BoardView::line(int array, int item) const
{
    // Arrays count from 0 and items from 1: line(0, 1) is the item named Line1(1).
    return lines_[static_cast<std::size_t>(array)][static_cast<std::size_t>(item - 1)];
}

QPoint BoardView::pointAt(double x, double y) const
{
    return mapFromScene(QPointF(x, y));
}

void BoardView::syncLines(const Board& board)
{
    // Only a change of the loaded flag redraws the lines, so a new layout shows up after one sync
    // with the board unloaded and another with it loaded.
    if (linesShown_ == board.loaded)
        return;
    linesShown_ = board.loaded;
    for (std::size_t a = 0; a < lines_.size(); ++a) {
        for (std::size_t i = 0; i < lines_[a].size(); ++i) {
            const LineItem& line = board.lines[a][i];
            QGraphicsLineItem* item = lines_[a][i];
            item->setLine(line.x1, line.y1, line.x2, line.y2);
            item->setVisible(board.loaded && line.visible);
        }
    }
}

void BoardView::sync(const NumberLineGame& game)
{
    const Board& board = game.board;
    syncLines(board);
    for (int i = 0; i < Board::CellCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const Cell& cell = board.cells[at];
        // A cell of colour 0, or any cell of an unloaded board, shows neither circle, marker nor
        // label.
        const bool coloured = board.loaded && cell.color > 0;
        // The table is read even for colour 0, so it needs an entry there.
        const ColorParts& colour = game.colorTab()[static_cast<std::size_t>(cell.color)];

        QGraphicsEllipseItem* circle = circles_[at];
        if (circle->rect() != Rect(cell.circle))
            circle->setRect(Rect(cell.circle));
        circle->setBrush(ColorValue(colour.fill));
        circle->setPen(Pen(colour.border));
        circle->setVisible(coloured && cell.shown);

        QGraphicsEllipseItem* marker = markers_[at];
        if (marker->rect() != Rect(cell.marker))
            marker->setRect(Rect(cell.marker));
        // The marker takes the place of a hidden circle, so a coloured cell shows one or the
        // other.
        marker->setVisible(coloured && !cell.shown);

        NumberLabelItem* label = labels_[at];
        label->setBox(Rect(cell.label));
        label->setColours(ColorValue(colour.fill), ColorValue(colour.number));
        label->setCaption(shell::ui::FromLatin1(game.Caption(i)));
        label->setFontPoints(cell.fontSize);
        label->setToolTip(shell::ui::FromLatin1(game.Tooltip(i)));
        label->setVisible(coloured && game.LabelShown(i));
    }
}

// The base class is not called, so the press never reaches the scene and starts no selection or
// grab there.
void BoardView::mousePressEvent(QMouseEvent* event)
{
    event->accept(); // the release decides
}

void BoardView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A second press in quick succession is a press like any other.
    event->accept();
}

void BoardView::mouseMoveEvent(QMouseEvent* event)
{
    // Swallowed like the presses, which keeps moves out of the scene's hover handling.
    event->accept();
}

void BoardView::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    // Mapping through the inverse transform keeps fractions of a pixel, which mapToScene would
    // lose as it takes whole points.
    const QPointF at = viewportTransform().inverted().map(event->position());
    const MouseButton button = ButtonOf(event->button());
    // Items come front to back, so of two overlapping labels the upper one gets the click. The
    // whole label box counts, not just the digits, and the type test is what makes the cast below
    // valid.
    for (QGraphicsItem* item : scene_->items(at, Qt::IntersectsItemBoundingRect, Qt::DescendingOrder)) {
        if (item->type() == NumberLabelItem::Type && item->isVisible()) {
            emit labelMouseUp(static_cast<NumberLabelItem*>(item)->index(), button);
            return;
        }
    }
    // Circles and markers are no labels, so a click on one ends here as a place, from which the
    // model's FrameMouseUp can find the cell.
    emit frameMouseUp(button, at.x(), at.y());
}

} // namespace numberline::ui
