#include "cardswap/ui/CardItem.h"

#include "cardswap/ui/CardFaceCache.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <cmath>
#include <utility>

namespace cardswap::ui {

namespace {

// The table shrinks a selected card by this factor toward its top-left corner.
constexpr double SelectedShrink = 1.2;

} // namespace

CardItem::CardItem(const QString& name, int index, CardFaceCache& faces, QGraphicsItem* parent)
    : QGraphicsObject(parent)
    , index_(index)
    , faces_(faces)
{
    setObjectName(name);
    setData(0, name);
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
}

void CardItem::setPlace(double left, double top, double width, double height)
{
    if (width != width_ || height != height_) {
        prepareGeometryChange();
        width_ = width;
        height_ = height;
    }
    setPos(left, top);
}

void CardItem::setPicture(int picture)
{
    if (picture == picture_)
        return;
    picture_ = picture;
    update();
}

void CardItem::setBorder(bool on)
{
    if (on == border_)
        return;
    border_ = on;
    update();
}

QRectF CardItem::boundingRect() const
{
    return QRectF(0, 0, width_, height_);
}

void CardItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF target = boundingRect();
    // The face is drawn at the device's own pixels (two for one on a display scaled by 2), and at
    // the card's full size when it is selected: shrunk, it is the same picture, and drawn at the
    // smaller size it could come out as a smaller card's simpler face. The size comes from the
    // card's size alone, so that every card of the table shares one set of faces.
    const QTransform& world = painter->worldTransform();
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const double full = border_ ? SelectedShrink : 1.0;
    const QSize drawn(qRound(width_ * full * std::abs(world.m11()) * dpr),
                      qRound(height_ * full * std::abs(world.m22()) * dpr));
    if (picture_ > 0 && !drawn.isEmpty()) {
        const QPixmap face = faces_.face(this, picture_, drawn);
        if (!face.isNull()) {
            painter->save();
            painter->setRenderHint(QPainter::SmoothPixmapTransform, border_);
            painter->drawPixmap(target, face, QRectF(face.rect()));
            painter->restore();
        }
    }
    if (border_) {
        // One screen pixel, inside the picture's bounds.
        QPen pen(Qt::black, 0);
        pen.setCosmetic(true);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        const double px = 1.0 / painter->worldTransform().m11();
        painter->drawRect(target.adjusted(px / 2, px / 2, -px / 2, -px / 2));
    }
}

void CardItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // Taken so that the release comes here; the click itself happens on the release.
    event->setAccepted(event->button() == Qt::LeftButton);
}

void CardItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    // The second press of a double-click: the click it ends is not a second click, or a card
    // double-clicked would be selected and let go at once.
    doubleClicked_ = event->button() == Qt::LeftButton;
    event->setAccepted(doubleClicked_);
}

void CardItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (std::exchange(doubleClicked_, false))
        return;
    if (event->button() == Qt::LeftButton && boundingRect().contains(event->pos()))
        emit clicked(index_);
}

void CardItem::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    emit mouseMoved(index_, event->pos(), event->screenPos());
}

void CardItem::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    emit mouseMoved(index_, event->pos(), event->screenPos());
}

} // namespace cardswap::ui
