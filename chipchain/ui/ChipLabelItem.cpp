/*
 * Paints one cell's number label as a filled square with the caption on top. The view sets its
 * look and caption from outside, and each setter asks for a repaint.
 */
#include "chipchain/ui/ChipLabelItem.h"

#include <QPainter>

namespace chipchain::ui {

ChipLabelItem::ChipLabelItem(int index)
    : index_(index)
{
    // The board box takes the mouse; the view finds the label under the pointer itself.
    setAcceptedMouseButtons(Qt::NoButton);
}

void ChipLabelItem::setLook(double side, const QFont& font, QColor back, QColor text)
{
    // The scene must hear of a new size while boundingRect() still gives the old one, so this
    // comes before side_ changes.
    if (side != side_)
        prepareGeometryChange();
    side_ = side;
    font_ = font;
    back_ = back;
    text_ = text;
    update();
}

void ChipLabelItem::setCaption(int number)
{
    // Zero or less means no number: the square is then painted blank.
    const QString caption = number > 0 ? QString::number(number) : QString();
    if (caption == caption_)
        return;
    caption_ = caption;
    update();
}

QRectF ChipLabelItem::boundingRect() const
{
    return {0, 0, side_, side_};
}

void ChipLabelItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->fillRect(boundingRect(), back_);
    if (caption_.isEmpty())
        return;
    painter->setFont(font_);
    painter->setPen(text_);
    painter->drawText(boundingRect(), Qt::AlignHCenter | Qt::AlignTop, caption_);
}

} // namespace chipchain::ui
