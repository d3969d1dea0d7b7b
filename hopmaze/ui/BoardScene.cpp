#include "hopmaze/ui/BoardScene.h"

#include "hopmaze/ui/PieceItems.h"

#include <QGraphicsSceneMouseEvent>

namespace hopmaze::ui {

NumberItem* BoardScene::labelAt(QPointF at) const
{
    for (QGraphicsItem* item : items(at))
        if (item->type() == NumberItem::Type && item->isVisible())
            return static_cast<NumberItem*>(item);
    return nullptr;
}

// What a press lands on takes the mouse until the release, wherever that is: a press beside the
// labels is the board frame's MouseUp at the release point, a press on a label is that label's
// Click only when the left button comes up on it again.
void BoardScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    pressed_ = labelAt(event->scenePos());
    pressedFrame_ = pressed_ == nullptr;
    event->accept();
}

void BoardScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    // The second press of a double click is a press like the first.
    mousePressEvent(event);
}

void BoardScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    NumberItem* pressed = pressed_;
    const bool pressedFrame = pressedFrame_;
    if (event->buttons() == Qt::NoButton) {
        pressed_ = nullptr;
        pressedFrame_ = false;
    }
    if (pressedFrame)
        emit frameMouseUp(event->scenePos());
    else if (pressed && event->button() == Qt::LeftButton && labelAt(event->scenePos()) == pressed)
        emit labelClicked(pressed->index());
}

} // namespace hopmaze::ui
