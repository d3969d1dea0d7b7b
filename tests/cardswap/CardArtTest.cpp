#include "cardswap/ui/CardArt.h"

#include <QImage>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace {

using cardswap::ui::CardFace;
using cardswap::ui::SuitIcon;

// From the smallest table to the largest, with the zoom picture and a card wider than tall (a
// wide screen with two packs).
const QSize Sizes[] = {{35, 40}, {40, 46}, {73, 67}, {85, 107}, {110, 140}, {120, 150}, {137, 126}};

QImage Image(const QPixmap& pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

std::string Bytes(const QImage& image)
{
    return std::string(reinterpret_cast<const char*>(image.constBits()),
                       static_cast<std::size_t>(image.sizeInBytes()));
}

bool IsRed(QRgb p)
{
    return qAlpha(p) > 200 && qRed(p) > 150 && qGreen(p) < 90 && qBlue(p) < 110;
}

int RedPixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += IsRed(image.pixel(x, y));
    return n;
}

int DifferentPixels(const QImage& a, const QImage& b)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

// Suit block 1..4 (V, F, D, H) of picture 1..104.
int SuitOf(int picture)
{
    return ((picture - 1) % 52) / 13 + 1;
}

TEST(CardFace, EveryPictureFillsTheSizeAskedForAndNoTwoFacesAreAlike)
{
    for (const QSize size : Sizes) {
        std::set<std::string> faces;
        for (int picture = 1; picture <= 104; ++picture) {
            const QImage image = Image(CardFace(picture, size));
            ASSERT_FALSE(image.isNull()) << picture;
            EXPECT_EQ(image.size(), size) << picture;
            // The card face covers its middle; only the rounded corners may stay clear.
            EXPECT_EQ(qAlpha(image.pixel(size.width() / 2, size.height() / 2)), 255) << picture;
            EXPECT_EQ(qAlpha(image.pixel(size.width() / 2, 1)), 255) << picture;
            faces.insert(Bytes(image));
        }
        // A wrong suit or value mapping, or a design that ignores the picture, repeats a face.
        EXPECT_EQ(faces.size(), 104u) << size.width() << "x" << size.height();
    }
}

TEST(CardFace, TheTwoDesignsOfACardDifferOverMuchOfTheFace)
{
    for (const QSize size : Sizes)
        for (int picture = 1; picture <= 52; ++picture) {
            const QImage first = Image(CardFace(picture, size));
            const QImage second = Image(CardFace(picture + 52, size));
            // Not a detail but the ground itself: a player tells the packs apart at a glance.
            EXPECT_GT(DifferentPixels(first, second), size.width() * size.height() / 2)
                << picture << " at " << size.width() << "x" << size.height();
        }
}

TEST(CardFace, RedSuitsAreRedAndBlackSuitsHaveNoRed)
{
    for (const QSize size : Sizes)
        for (int picture = 1; picture <= 104; ++picture) {
            const int red = RedPixels(Image(CardFace(picture, size)));
            const bool redSuit = SuitOf(picture) >= 3;
            if (redSuit)
                EXPECT_GT(red, size.width() * size.height() / 100) << picture;
            else
                EXPECT_EQ(red, 0) << picture;
        }
}

// murrel shows of a target only the strip above the top card lying on it, so that strip has to tell
// the target's suit, also from the other suit of its colour. Card sizes and strip heights of its
// table on screens of 1024 x 768, 1280 x 1024, 1366 x 768 and 1920 x 1080.
TEST(CardFace, TheTopStripOfASecondDesignCardTellsItsSuit)
{
    struct Table {
        QSize card;
        int strip;
    };
    const Table tables[] = {{{66, 84}, 20}, {{83, 116}, 25}, {{88, 70}, 26}, {{124, 98}, 37}};
    for (const Table& table : tables)
        for (int value = 1; value <= 13; ++value)
            for (const auto& [one, other] : {std::pair(1, 2), std::pair(3, 4)}) {
                const QImage a = Image(CardFace(52 + (one - 1) * 13 + value, table.card))
                                     .copy(0, 0, table.card.width(), table.strip);
                const QImage b = Image(CardFace(52 + (other - 1) * 13 + value, table.card))
                                     .copy(0, 0, table.card.width(), table.strip);
                EXPECT_GT(DifferentPixels(a, b), 12)
                    << "value " << value << ", suits " << one << " and " << other << " at "
                    << table.card.width() << "x" << table.card.height();
            }
}

TEST(CardFace, PicturesOutsideThePacksAndEmptySizesGiveNothing)
{
    EXPECT_TRUE(CardFace(0, QSize(40, 46)).isNull());
    EXPECT_TRUE(CardFace(105, QSize(40, 46)).isNull());
    EXPECT_TRUE(CardFace(1, QSize(0, 46)).isNull());
    EXPECT_TRUE(CardFace(1, QSize()).isNull());
}

TEST(CardFace, AResizedCardIsDrawnAnewAtItsSize)
{
    // The cache keys on the size: a smaller table must not get the larger picture.
    EXPECT_EQ(CardFace(5, QSize(110, 140)).size(), QSize(110, 140));
    EXPECT_EQ(CardFace(5, QSize(91, 116)).size(), QSize(91, 116));
}

TEST(SuitIcon, FourDistinctSymbolsInTheirColoursOnAClearGround)
{
    // The icon sizes of the suit panel.
    const QSize sizes[] = {{13, 19}, {15, 19}, {17, 19}, {15, 19}};
    std::set<std::string> shapes;
    for (int block = 1; block <= 4; ++block) {
        const QSize size = sizes[block - 1];
        const QImage icon = Image(SuitIcon(block, size));
        ASSERT_FALSE(icon.isNull()) << block;
        EXPECT_EQ(icon.size(), size);
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << block;
        const QRgb middle = icon.pixel(size.width() / 2, size.height() / 2);
        EXPECT_EQ(qAlpha(middle), 255) << block;
        if (block >= 3)
            EXPECT_TRUE(IsRed(middle)) << block;
        else
            EXPECT_LT(qRed(middle) + qGreen(middle) + qBlue(middle), 150) << block;
        // Compare shapes at one size, so that spades and clubs are told apart by form alone.
        QImage mask = Image(SuitIcon(block, QSize(32, 32))).convertToFormat(QImage::Format_Alpha8);
        shapes.insert(Bytes(mask));
    }
    EXPECT_EQ(shapes.size(), 4u);
    EXPECT_TRUE(SuitIcon(0, QSize(15, 19)).isNull());
    EXPECT_TRUE(SuitIcon(5, QSize(15, 19)).isNull());
}

} // namespace
