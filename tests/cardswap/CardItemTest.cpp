#include "cardswap/ui/CardItem.h"

#include "cardswap/ui/CardArt.h"
#include "cardswap/ui/CardFaceCache.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

using cardswap::ui::CardFaceCache;
using cardswap::ui::CardItem;

// The item as the table shows it: its twips drawn at one pixel for fifteen, on a device with
// dpr pixels to the pixel.
QImage Render(double width, double height, int picture, bool selected, qreal dpr = 1)
{
    CardFaceCache faces;
    QGraphicsScene scene;
    auto* item = new CardItem(QStringLiteral("Image1(1)"), 1, faces);
    scene.addItem(item);
    item->setPlace(0, 0, width, height);
    item->setPicture(picture);
    item->setBorder(selected);
    const QSize pixels(qRound(width / 15), qRound(height / 15));
    QImage image(pixels * dpr, QImage::Format_ARGB32);
    image.setDevicePixelRatio(dpr);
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

// On a display scaled by 2 the face is drawn at the display's pixels, not enlarged from half as many.
TEST(CardItem, DrawsItsFaceAtTheDevicesPixels)
{
    const double width = 1350, height = 1680; // 90 x 112 pixels
    QImage shown = Render(width, height, 30, false, 2);
    shown.setDevicePixelRatio(1);
    const QImage sharp = cardswap::ui::CardFace(30, QSize(180, 224)).toImage();
    ASSERT_EQ(shown.size(), sharp.size());
    EXPECT_LT(Difference(shown, sharp.convertToFormat(shown.format())), 0.001);
}

// One set of faces for each size the table shows, and none for a size that is no longer shown.
TEST(CardFaceCache, KeepsOnlyTheSizesInUse)
{
    CardFaceCache faces;
    int a = 0, b = 0, zoom = 0;
    const QSize small(60, 80), large(70, 90), zoomed(120, 150);
    EXPECT_EQ(faces.face(&a, 1, small).size(), small);
    faces.face(&b, 2, small);
    faces.face(&zoom, 1, zoomed);
    EXPECT_EQ(faces.sizeCount(), 2u);
    EXPECT_EQ(faces.faceCount(), 3u);

    // A resize, card by card: the old size goes with its last card.
    faces.face(&a, 1, large);
    EXPECT_EQ(faces.sizeCount(), 3u);
    faces.face(&b, 2, large);
    EXPECT_EQ(faces.sizeCount(), 2u);
    EXPECT_EQ(faces.faceCount(), 3u);

    // The same face again is the one drawn before.
    EXPECT_EQ(faces.face(&a, 1, large).cacheKey(), faces.face(&b, 1, large).cacheKey());
    EXPECT_TRUE(faces.face(&a, 0, large).isNull());
    EXPECT_TRUE(faces.face(&a, 105, large).isNull());
}

// The first card of the table painted at a new size brings the faces of all the others at once,
// each the same as drawn alone.
TEST(CardFaceCache, ANewSizeDrawsTheTablesPicturesTogether)
{
    CardFaceCache faces;
    faces.setTablePictures({5, 70, 5, 104, 1});
    int card = 0;
    const QSize size(64, 86);
    faces.face(&card, 70, size);
    EXPECT_EQ(faces.faceCount(), 4u);
    for (const int picture : {1, 5, 70, 104})
        EXPECT_EQ(faces.face(&card, picture, size).toImage(), cardswap::ui::CardFace(picture, size).toImage())
            << picture;
    // A picture not on the table comes alone.
    faces.face(&card, 30, size);
    EXPECT_EQ(faces.faceCount(), 5u);
}

// The table's move to a new size lets the faces of the other sizes go before it draws its own, so
// that they take the memory the old ones leave; a card still at an old size draws its face anew.
TEST(CardFaceCache, ANewTableSizeLetsTheOtherFacesGoFirst)
{
    CardFaceCache faces;
    faces.setTablePictures({1, 2});
    int a = 0, b = 0;
    const QSize small(60, 80), large(70, 90);
    faces.face(&a, 1, small);
    faces.face(&b, 2, small);
    EXPECT_EQ(faces.faceCount(), 2u);
    faces.face(&a, 1, large);
    EXPECT_EQ(faces.sizeCount(), 2u);
    EXPECT_EQ(faces.faceCount(), 2u);
    EXPECT_EQ(faces.face(&b, 2, small).toImage(), cardswap::ui::CardFace(2, small).toImage());
    EXPECT_EQ(faces.faceCount(), 3u);
}

} // namespace
