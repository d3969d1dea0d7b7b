#pragma once

#include <QGraphicsObject>

// One picture on the table, in twips: a card image Image1(n) or the zoom picture Image3. It
// stretches its card face to its own size, drawn at the pixel size it is shown at.
namespace cardswap::ui {

class CardFaceCache;

class CardItem : public QGraphicsObject {
    Q_OBJECT
public:
    // faces: the table's faces, which must outlive the item.
    CardItem(const QString& name, int index, CardFaceCache& faces, QGraphicsItem* parent = nullptr);

    int index() const { return index_; }
    void setPlace(double left, double top, double width, double height);
    void setPicture(int picture);
    int picture() const { return picture_; }
    // The thin single border of a selected card.
    void setBorder(bool on);
    bool border() const { return border_; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

signals:
    void clicked(int index);
    // The mouse moved over the picture to (x, y) twips inside it, at that point of the screen.
    void mouseMoved(int index, QPointF at, QPoint screenAt);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;

private:
    int index_;
    CardFaceCache& faces_;
    int picture_ = 0;
    double width_ = 0, height_ = 0;
    bool border_ = false;
    bool doubleClicked_ = false;
};

} // namespace cardswap::ui
