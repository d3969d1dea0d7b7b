#include "cardswap/ui/CardItem.h"

#include "cardswap/ui/CardArt.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPixmapCache>

namespace cardswap::ui {

namespace {

// Faces are drawn once per picture and pixel size; a resize draws the table anew at the new size.
QPixmap CachedFace(int picture, QSize size)
{
    const QString key =
        QStringLiteral("cardswap-face:%1:%2x%3").arg(picture).arg(size.width()).arg(size.height());
    QPixmap face;
    if (!QPixmapCache::find(key, &face)) {
        face = CardFace(picture, size);
        QPixmapCache::insert(key, face);
    }
    return face;
}

// The table shrinks a selected card by this factor toward its top-left corner.
constexpr double SelectedShrink = 1.2;

} // namespace

CardItem::CardItem(const QString& name, int index, QGraphicsItem* parent)
    : QGraphicsObject(parent)
    , index_(index)
{
    setObjectName(name);
    setData(0, name);
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    // Two decks' worth of faces at the largest table size.
    if (QPixmapCache::cacheLimit() < 64 * 1024)
        QPixmapCache::setCacheLimit(64 * 1024);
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
    const QSize pixels = painter->worldTransform().mapRect(target).toAlignedRect().size();
    if (picture_ > 0 && !pixels.isEmpty()) {
        // A selected card is its picture shrunk, as drawn at the card's full size: drawn at the
        // smaller size it could come out as a smaller card's simpler face.
        const QSize drawn = border_ ? (QSizeF(pixels) * SelectedShrink).toSize() : pixels;
        const QPixmap face = CachedFace(picture_, drawn);
        if (!face.isNull()) {
            painter->save();
            painter->setRenderHint(QPainter::SmoothPixmapTransform, drawn != pixels);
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

void CardItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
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
