#pragma once

#include <QGraphicsScene>

namespace hopmaze::ui {

class NumberItem;

// The board frame's scene, in twips. A left click on a shown number label is that label's Click;
// a mouse button pressed anywhere else is the board frame's MouseUp where it is released, as the
// circles and lines take no mouse.
class BoardScene : public QGraphicsScene {
    Q_OBJECT
public:
    using QGraphicsScene::QGraphicsScene;

signals:
    void labelClicked(int piece);
    void frameMouseUp(QPointF at);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    NumberItem* labelAt(QPointF at) const;
    NumberItem* pressed_ = nullptr;
    bool pressedFrame_ = false;
};

} // namespace hopmaze::ui
