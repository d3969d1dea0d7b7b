/*
 * Draws the two scene items that make up a piece, a coloured shape and a captioned square. The
 * setters store the look and call update(), and paint() later draws from the stored fields alone.
 * Both bounding rectangles have a fixed size, so no change of look needs prepareGeometryChange().
 */
#include "hopmaze/ui/PieceItems.h"

#include "hopmaze/model/Board.h"
#include "hopmaze/model/HopMaze.h"

#include <QPainter>

namespace hopmaze::ui {

namespace {
// The circle's border is 2 pixels wide, drawn inside the piece.
constexpr double BorderWidth = 30;
constexpr double LabelSize = 345;
// The corner of the rounded square.
constexpr double CornerRadius = PieceSize / 6;
} // namespace

ShapeItem::ShapeItem()
{
    setAcceptedMouseButtons(Qt::NoButton);
}

void ShapeItem::setLook(const QColor& fill, const QColor& border)
{
    // A call that changes nothing schedules no repaint.
    if (fill == fill_ && border == border_)
        return;
    fill_ = fill;
    border_ = border;
    update();
}

void ShapeItem::setShape(int shape)
{
    if (shape == shape_)
        return;
    shape_ = shape;
    update();
}

QRectF ShapeItem::boundingRect() const
{
    return QRectF(0, 0, PieceSize, PieceSize);
}

void ShapeItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(border_, BorderWidth));
    painter->setBrush(fill_);
    // A pen is centred on its outline, so half the border would fall outside the piece. Moving the
    // outline in by 15 on each side keeps the 30 wide border within boundingRect(), as Qt requires
    // of paint().
    const double inset = BorderWidth / 2;
    const QRectF r = boundingRect().adjusted(inset, inset, -inset, -inset);
    // Any code other than the rounded square's is drawn as a circle.
    if (shape_ == RoundedSquareShape)
        painter->drawRoundedRect(r, CornerRadius, CornerRadius);
    else
        painter->drawEllipse(r);
}

NumberItem::NumberItem(int index)
    : index_(index)
{
    setAcceptedMouseButtons(Qt::NoButton);
    setToolTip(QString::number(index));
}

void NumberItem::setLook(const QColor& back, const QColor& text, const QFont& font)
{
    back_ = back;
    text_ = text;
    font_ = font;
    update();
}

void NumberItem::setCaption(const QString& caption)
{
    caption_ = caption;
    update();
}

QRectF NumberItem::boundingRect() const
{
    return QRectF(0, 0, LabelSize, LabelSize);
}

void NumberItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->fillRect(boundingRect(), back_);
    painter->setPen(text_);
    painter->setFont(font_);
    painter->drawText(boundingRect(), Qt::AlignCenter, caption_);
}

} // namespace hopmaze::ui
