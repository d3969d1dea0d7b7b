/*
 * Checks the colour chooser's calculations and the picture drawn from them. The ring tests work
 * around one centre, (1245, 1200) in twips and (83, 80) in pixels, which agree at 15 twips a
 * pixel. RingPixel is first held against fixed colours and then serves as the reference for
 * RingPicture. The other tests cover packed colour numbers, the places of markers and discs, and
 * the state that SwatchBorders shares with EditTargets.
 */
#include "chipchain/model/ColorRing.h"
#include "chipchain/model/SwatchEdit.h"
#include "chipchain/ui/RingPicture.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace chipchain {
namespace {

TEST(RingPick, FromThe375To1125TwipsAroundTheCentre)
{
    // Both limits belong to the ring: 375 and 1125 are accepted, a tenth of a twip beyond either
    // is not.
    EXPECT_TRUE(IsRingPick(1245 + 375, 1200));
    EXPECT_TRUE(IsRingPick(1245, 1200 - 1125));
    EXPECT_FALSE(IsRingPick(1245 + 374.9, 1200));
    EXPECT_FALSE(IsRingPick(1245, 1200 + 1125.1));
    EXPECT_FALSE(IsRingPick(1245, 1200));
}

TEST(RingPixel, HueClockwiseFromTheRightLightnessWithTheRadius)
{
    // The middle radius, 50 pixels: the pure hues.
    EXPECT_EQ(RingPixel(83 + 50, 80), (Rgb{255, 0, 0}));
    EXPECT_EQ(RingPixel(83 - 50, 80), (Rgb{0, 255, 255}));
    EXPECT_EQ(RingPixel(83, 80 + 50), (Rgb{128, 255, 0})); // 90 degrees, between yellow and green
    // Rows count downwards, so 80 - 50 is above the centre, 270 degrees clockwise; the
    // half-strength channel, 127.5, ends as 127 here but as 128 at 90 degrees.
    EXPECT_EQ(RingPixel(83, 80 - 50), (Rgb{127, 0, 255}));
    // Black at the hole, white at the outer edge, grey in the hole and the corners.
    EXPECT_EQ(RingPixel(83 + 24, 80), (Rgb{0, 0, 0}));
    EXPECT_EQ(RingPixel(83 + 75, 80), (Rgb{255, 245, 245}));
    EXPECT_EQ(RingPixel(83, 80), RingBackground);
    EXPECT_EQ(RingPixel(0, 0), RingBackground);
}

TEST(RingPicture, DrawnAtTheDevicePixelRatioFromTheSameColours)
{
    const QImage one = ui::RingPicture(1);
    ASSERT_EQ(one.size(), QSize(RingPictureWidth, RingPictureHeight));
    for (const QPoint at :
         {QPoint(133, 80), QPoint(107, 80), QPoint(83, 130), QPoint(0, 0), QPoint(150, 120)}) {
        const Rgb c = RingPixel(at.x(), at.y());
        EXPECT_EQ(one.pixel(at), qRgb(c.red, c.green, c.blue)) << at.x() << "," << at.y();
    }

    const QImage two = ui::RingPicture(2);
    EXPECT_EQ(two.size(), QSize(2 * RingPictureWidth, 2 * RingPictureHeight));
    EXPECT_EQ(two.devicePixelRatio(), 2.0);
    EXPECT_EQ(two.deviceIndependentSize(), QSizeF(one.size()));
    // Finer than blocks of four: across the ring the lightness changes between half pixels too.
    int finer = 0;
    // Compares the two device pixels inside each of the 51 picture pixels from 107 to 157; plain
    // doubling would give no difference at all.
    for (int x = 2 * 107; x < 2 * 158; x += 2)
        finer += two.pixel(x, 160) != two.pixel(x + 1, 160) ? 1 : 0;
    EXPECT_GT(finer, 40);
    // Each picture pixel's four device pixels are near its colour; the hole keeps its grey.
    const QRgb red = one.pixel(133, 80);
    for (const QPoint at : {QPoint(266, 160), QPoint(267, 160), QPoint(266, 161), QPoint(267, 161)}) {
        const QRgb c = two.pixel(at);
        EXPECT_LE(std::abs(qRed(c) - qRed(red)) + std::abs(qGreen(c) - qGreen(red)) +
                      std::abs(qBlue(c) - qBlue(red)),
                  12)
            << at.x() << "," << at.y();
    }
    EXPECT_EQ(two.pixel(2 * 83, 2 * 80), one.pixel(83, 80));
}

TEST(ColorValues, ComponentsInverseAndPalette)
{
    // Red sits in the low byte: 0x80 is red 128 and 0xFF green 255, while pure blue packs to 255 *
    // 65536 = 16711680.
    EXPECT_EQ(Components(0x00FF80), (Rgb{128, 255, 0}));
    EXPECT_EQ(ColorOf({0, 0, 255}), 16711680);
    EXPECT_EQ(Inverse({255, 0, 0}), (Rgb{0, 255, 255}));
    EXPECT_EQ(PaletteColors()[17], (Rgb{255, 0, 0}));
    EXPECT_EQ(PaletteColors()[47], (Rgb{64, 0, 64}));
    const std::array<ShapePlace, 4> m = MarkerPlaces(1000, 1000);
    EXPECT_EQ(m[0].top, 1045);
    EXPECT_EQ(m[1].top, 865);
    EXPECT_EQ(m[2].left, 888);
    EXPECT_EQ(m[3].left, 1038);
}

TEST(ColorDiscs, AreCirclesCentredInTheirBoxes)
{
    const auto place = [](const ShapePlace& p) {
        return std::array<double, 4>{p.left, p.top, p.width, p.height};
    };
    // The diameter is the box's shorter side and the spare length is halved: (825 - 795) / 2 = 15
    // above this disc, and 15 to the left of the next.
    EXPECT_EQ(place(LiveDisc()), (std::array<double, 4>{870, 795, 795, 795}));     // box 795 x 825
    EXPECT_EQ(place(ChosenDisc()), (std::array<double, 4>{2325, 3060, 705, 705})); // box 735 x 705
}

TEST(SwatchBorders, TheSwatchBeingEditedLosesItsBorder)
{
    EditTargets targets;
    SwatchBorders borders;
    borders.clickDeck(3, targets);
    EXPECT_EQ(targets.DeckSwatch, 3);
    EXPECT_FALSE(borders.deckBorder(3));
    borders.clickDeck(3, targets); // the same swatch again: its border comes back
    EXPECT_TRUE(borders.deckBorder(3));
    EXPECT_EQ(targets.DeckSwatch, 3);

    borders.clickDeck(5, targets);
    // Choosing a chip swatch sets the deck target to -1 and gives deck swatch 5 its border back;
    // the deck click below does the reverse.
    borders.clickChip(1, targets);
    EXPECT_EQ(targets.ChipSwatch, 1);
    EXPECT_EQ(targets.DeckSwatch, -1);
    EXPECT_TRUE(borders.deckBorder(5));
    EXPECT_FALSE(borders.chipBorder(1));
    borders.clickDeck(0, targets);
    EXPECT_EQ(targets.ChipSwatch, -1);
    EXPECT_TRUE(borders.chipBorder(1));
}

} // namespace
} // namespace chipchain
