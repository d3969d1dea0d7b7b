#include "cardswap/ui/CardItem.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

using cardswap::ui::CardItem;

// The item as the table shows it: its twips drawn at one pixel for fifteen.
QImage Render(double width, double height, int picture, bool selected)
{
    QGraphicsScene scene;
    auto* item = new CardItem(QStringLiteral("Image1(1)"), 1);
    scene.addItem(item);
    item->setPlace(0, 0, width, height);
    item->setPicture(picture);
    item->setBorder(selected);
    const QSize pixels(qRound(width / 15), qRound(height / 15));
    QImage image(pixels, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    scene.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)), QRectF(0, 0, width, height));
    return image;
}

// The share of pixels, away from the edge where the border lies, that clearly differ.
double Difference(const QImage& a, const QImage& b)
{
    int differ = 0, all = 0;
    for (int y = 3; y < a.height() - 3; ++y)
        for (int x = 3; x < a.width() - 3; ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q))});
            differ += d > 96;
            ++all;
        }
    return double(differ) / all;
}

// A selected card is the same picture shrunk toward its corner, not another picture: at a size
// where the shrink crosses from a card with pips to a smaller card's simpler face, the face must
// not change.
TEST(CardItem, ASelectedCardShowsItsPictureShrunk)
{
    const double width = 1350, height = 1680; // 90 x 112 pixels, 75 x 93 once shrunk
    for (const int picture : {5, 12, 57, 64}) {
        const QImage unselected = Render(width, height, picture, false);
        const QImage selected = Render(width / 1.2, height / 1.2, picture, true);
        const QImage expected =
            unselected.scaled(selected.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        EXPECT_LT(Difference(selected, expected), 0.04) << "picture " << picture;
    }
}

} // namespace
