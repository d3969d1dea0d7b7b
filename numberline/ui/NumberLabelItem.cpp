/*
 * Paints one number label from the values the board view hands it at each sync; the setters drop
 * unchanged values, so an idle sync asks for no repaint here.
 */
#include "numberline/ui/NumberLabelItem.h"

#include "shell/ui/Twips.h"

#include <QPainter>

namespace numberline::ui {

NumberLabelItem::NumberLabelItem(int index)
    : index_(index)
{
    setAcceptedMouseButtons(Qt::NoButton); // the board view hands the clicks out itself
}

void NumberLabelItem::setBox(const QRectF& box)
{
    if (box == box_)
        return;
    // Has to come before box_ changes: boundingRect returns box_, and the scene needs the old area
    // to clear it.
    prepareGeometryChange();
    box_ = box;
}

void NumberLabelItem::setColours(const QColor& back, const QColor& text)
{
    if (back == back_ && text == text_)
        return;
    back_ = back;
    text_ = text;
    update();
}

void NumberLabelItem::setCaption(const QString& caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    update();
}

void NumberLabelItem::setFontPoints(double points)
{
    if (points == points_)
        return;
    points_ = points;
    // Built only when the size changes, so paint can use the ready font.
    font_ = shell::ui::SceneFont(QStringLiteral("Arial Narrow"), points, true);
    update();
}

QRectF NumberLabelItem::boundingRect() const
{
    return box_;
}

void NumberLabelItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // Filled before the caption test, so a label without text still covers what lies beneath it.
    painter->fillRect(box_, back_);
    if (caption_.isEmpty())
        return;
    painter->setPen(text_);
    painter->setFont(font_);
    painter->drawText(box_, Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, caption_);
}

} // namespace numberline::ui
