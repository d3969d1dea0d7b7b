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

void BoardScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton ? labelAt(event->scenePos()) : nullptr;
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
    pressed_ = nullptr;
    NumberItem* label = labelAt(event->scenePos());
    if (label) {
        // A label's own release: its Click when the left button went down on it too.
        if (label == pressed && event->button() == Qt::LeftButton)
            emit labelClicked(label->index());
        return;
    }
    emit frameMouseUp(event->scenePos());
}

} // namespace hopmaze::ui
