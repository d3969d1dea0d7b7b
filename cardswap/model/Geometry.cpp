/*
 * Computes card sizes and grid origins in twips from the frame, window or screen size, keeping no
 * state. Each layout divides the available width by 13 columns and the height by 8 rows, or by 4
 * for Murrel, then takes off the gap between cards. The deal and the resize use different margins,
 * so their grids are not interchangeable.
 */
#include "cardswap/model/Geometry.h"

#include "shell/model/Text.h"

#include <algorithm>

namespace cardswap {

namespace {

double Nearest(double value)
{
    return static_cast<double>(shell::RoundHalfEven(value));
}

// The nearest integer, a half to the even neighbour. Wider than 16 bits: a large screen's window
// is more than 32767 twips wide, and its table must still get a size.
int Nearest32(double value)
{
    return static_cast<int>(shell::RoundHalfEven(value));
}

ResizeLayout PellowResize(std::optional<CardSetOption> tableOption, double mainWidth, double screenWidth)
{
    const double e = ScreenScale(screenWidth);
    const double f = HeightFactor(tableOption);
    // The table is kept at 5:4. A main window and screen both 15360 wide give b = 14976, c = 11981
    // and d = 14976, so the size is 14976 by 11981.
    const int b = Nearest32(mainWidth * 0.975);
    const int c = Nearest32(b * 0.8);
    const int d = Nearest32(c * 1.25);
    ResizeLayout out;
    out.size = {std::min(d, b), c};
    CardGrid& g = out.cards;
    // Adding the gap back in stepX makes 13 steps plus the left margin equal the table width
    // exactly.
    g.width = (out.size.width - 50 * e) / 13 - 20 * e;
    g.height = ((out.size.height - 400 * e) / 8 - 20 * e) * f;
    g.left = 50 * e;
    g.top = 0;
    g.stepX = 20 * e + g.width;
    g.stepY = 20 * e + g.height;
    return out;
}

ResizeLayout PellowOneResize(double mainWidth, double mainHeight, double playTop)
{
    const int a = Nearest32(mainWidth * 0.95);
    const int b = Nearest32(a * 0.8);
    const int c = Nearest32((mainHeight - playTop) * 0.92);
    const int e = Nearest32(c * 1.25);
    ResizeLayout out;
    // The tighter direction decides both sides. Width 10000, height 8000 and playTop 1000 give a =
    // 9500, b = 7600, c = 6440, e = 8050, hence 8050 by 6440, limited by the height.
    out.size = {std::min(a, e), std::min(c, b)};
    CardGrid& g = out.cards;
    g.width = (out.size.width - 50.0) / 13 - 20;
    g.height = (out.size.height - 400.0) / 8 - 20;
    g.left = 50;
    g.top = 0;
    g.stepX = g.width + 20;
    g.stepY = g.height + 20;
    return out;
}

} // namespace

double ScreenScale(double screenWidth)
{
    return screenWidth / 15360.0;
}

double HeightFactor(std::optional<CardSetOption> tableOption)
{
    // An unset option compares unequal to OneSet and so takes the two-pack factor.
    return tableOption == CardSetOption::OneSet ? 0.975 : 0.865;
}

CardGrid DealGrid(Edition edition, std::optional<CardSetOption> tableOption, const DealGeometry& geometry)
{
    const double fw = Nearest(geometry.frameWidth);
    const double fh = Nearest(geometry.frameHeight);
    CardGrid g;
    switch (edition) {
    case Edition::Pellow: {
        const double e = ScreenScale(geometry.screenWidth);
        g.width = (fw - 400 * e) / 13 - 20 * e;
        g.height = ((fh - 400 * e) / 8 - 30 * e) * HeightFactor(tableOption);
        // The 400 taken from the width is this margin on both sides: 13 steps fill what lies
        // between.
        g.left = g.top = 200 * e;
        g.stepX = 20 * e + g.width;
        g.stepY = 20 * e + g.height;
        break;
    }
    case Edition::PellowOne:
        g.width = (fw - 400) / 13 - 20;
        g.height = (fh - 400) / 8 - 30;
        g.left = g.top = 200;
        g.stepX = g.width + 20;
        g.stepY = g.height + 20;
        break;
    case Edition::Murrel: {
        const double k = ScreenScale(geometry.screenWidth);
        g.width = (fw - 400 * k) / 13 - 160 * k;
        g.height = (fh - 400 * k) / 4 - 550 * k;
        g.left = g.top = 50 * k;
        g.stepX = 160 * k + g.width;
        g.stepY = 450 * k + g.height;
        break;
    }
    }
    return g;
}

CardGrid TopCardGrid(const CardGrid& targets, double screenWidth)
{
    const double k = ScreenScale(screenWidth);
    CardGrid g = targets;
    // The shift must stay below the gaps of 160 and 450 in DealGrid. It leaves 60 and 150 scaled
    // twips free before the next target.
    g.left += 100 * k;
    g.top += 300 * k;
    return g;
}

std::optional<ResizeLayout> ResizeGrid(Edition edition, std::optional<CardSetOption> tableOption,
                                       double mainWidth, double mainHeight, double playTop,
                                       double screenWidth)
{
    switch (edition) {
    case Edition::Pellow:
        return PellowResize(tableOption, mainWidth, screenWidth);
    case Edition::PellowOne:
        return PellowOneResize(mainWidth, mainHeight, playTop);
    case Edition::Murrel:
        break;
    }
    return std::nullopt;
}

double MainWindowHeight(std::optional<CardSetOption> tableOption, double screenHeight)
{
    return screenHeight * (tableOption == CardSetOption::OneSet ? 0.62 : 0.97);
}

} // namespace cardswap
