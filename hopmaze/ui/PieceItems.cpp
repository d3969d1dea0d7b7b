/*
 * Draws one piece from two items: a shape copied from a shared store of ready-made pictures, and a
 * number label painted directly. Setters store the new look and ask for a repaint; nothing is
 * drawn until the scene calls paint(). Both items have a fixed size, so a change of look never
 * alters their bounds.
 */
#include "hopmaze/ui/PieceItems.h"

#include "hopmaze/model/Board.h"
#include "hopmaze/ui/PiecePictures.h"

#include <QPainter>
#include <cmath>

namespace hopmaze::ui {

namespace {
constexpr double LabelSize = 345;
} // namespace

ShapeItem::ShapeItem(PiecePictures& pictures)
    : pictures_(pictures)
{
    setAcceptedMouseButtons(Qt::NoButton);
}

void ShapeItem::setLook(const QColor& fill, const QColor& border)
{
    // An unchanged look asks for no repaint, which matters because a rebuild sets the look of
    // every piece, changed or not.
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
    // The picture goes one for one onto the device's pixels, at the pixel where the piece starts;
    // it holds the piece's place within that pixel itself.
    const QTransform device = painter->deviceTransform();
    const QPointF at = device.map(QPointF(0, 0));
    // A piece starting at device point (10.25, 20.5) gives pixel (10, 20) and phase (0.25, 0.5).
    // The phase is drawn into the picture, so the copy itself needs no smoothing.
    const QPointF pixel(std::floor(at.x()), std::floor(at.y()));
    const QPixmap picture =
        pictures_.picture(fill_, border_, shape_, QSizeF(device.m11(), device.m22()), at - pixel);
    // A scale with no width or height yields a null picture.
    if (picture.isNull())
        return;
    painter->save();
    painter->resetTransform();
    // resetTransform() can leave a device part, such as the screen's pixel ratio. Multiplying by
    // its inverse cancels it, leaving just the move to the whole pixel.
    painter->setWorldTransform(QTransform::fromTranslate(pixel.x(), pixel.y()) *
                               painter->deviceTransform().inverted());
    painter->drawPixmap(QPointF(0, 0), picture);
    painter->restore();
}

NumberItem::NumberItem(int index)
    : index_(index)
{
    setAcceptedMouseButtons(Qt::NoButton);
    // The tip gives the piece's index, which can differ from the caption painted on it.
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
