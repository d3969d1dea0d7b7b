/*
 * Paints a caption over an optional filled box and schedules a repaint from the setters, whose
 * stored values paint reads.
 */
#include "lattice/ui/LabelItem.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

namespace lattice::ui {

LabelItem::LabelItem(double width, double height, const QFont& font, Qt::Alignment alignment)
    : rect_(0, 0, width, height)
    , font_(font)
    , alignment_(alignment)
{
}

void LabelItem::setCaption(const QString& caption)
{
    // An unchanged caption costs no repaint.
    if (caption == caption_)
        return;
    caption_ = caption;
    update();
}

void LabelItem::setColours(const QColor& text, std::optional<QColor> back)
{
    text_ = text;
    back_ = back;
    update();
}

void LabelItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // Without a back colour the box stays unpainted and whatever lies under it shows through, as
    // with the grid labels.
    if (back_)
        painter->fillRect(rect_, *back_);
    painter->setFont(font_);
    painter->setPen(text_);
    painter->drawText(rect_, static_cast<int>(alignment_), caption_);
}

void LabelItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // The click is the label's: it never reaches the board.
    event->accept();
}

} // namespace lattice::ui
