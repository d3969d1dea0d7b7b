/*
 * Turns points of the colour dialog into colours and shapes, all by pure calculation on fixed
 * geometry. A point of the ring picture becomes a polar angle and radius, then hue and lightness,
 * then three channels. Picks and markers work in twips while colours work in pixels, so a caller
 * converts between the two, 15 twips to a pixel.
 */
#include "chipchain/model/ColorRing.h"

#include <algorithm>
#include <cmath>

namespace chipchain {

namespace {

// The same centre in both units: 83 x 15 = 1245 and 80 x 15 = 1200. Change one pair and the other
// must follow, or picks drift off the drawn ring.
constexpr double CentreX = 1245;
constexpr double CentreY = 1200;
constexpr int CentrePixelX = 83;
constexpr int CentrePixelY = 80;
constexpr double HoleRadius = 23.5;
constexpr double OuterRadius = 75.5;
constexpr double Pi = 3.14159265358979323846;

// One channel of a hue, rising from p to q, holding, then falling back. A single wrap each way is
// enough, as t is a hue from 0 to 1 shifted by a third at most.
double HueComponent(double p, double q, double t)
{
    if (t < 0)
        t += 1;
    if (t > 1)
        t -= 1;
    if (t < 1.0 / 6)
        return p + (q - p) * 6 * t;
    if (t < 0.5)
        return q;
    if (t < 2.0 / 3)
        return p + (q - p) * (2.0 / 3 - t) * 6;
    return p;
}

int Channel(double value)
{
    return static_cast<int>(std::lround(std::clamp(value, 0.0, 1.0) * 255));
}

} // namespace

Rgb Components(std::int32_t value)
{
    // Unsigned, so that a negative value shifts plainly. The top byte is dropped: the system
    // colour -2147483633 gives (15, 0, 0), not the colour it names.
    const auto v = static_cast<std::uint32_t>(value);
    return {static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF),
            static_cast<int>((v >> 16) & 0xFF)};
}

// Nothing is masked, so each component must be 0 to 255 or it spills into its neighbour.
std::int32_t ColorOf(const Rgb& rgb)
{
    return rgb.red + rgb.green * 256 + rgb.blue * 65536;
}

Rgb Inverse(const Rgb& rgb)
{
    return {255 - rgb.red, 255 - rgb.green, 255 - rgb.blue};
}

Rgb RingPixel(int x, int y)
{
    return RingColorAt(x, y);
}

Rgb RingColorAt(double x, double y)
{
    const double dx = x - CentrePixelX;
    const double dy = y - CentrePixelY;
    const double radius = std::sqrt(dx * dx + dy * dy);
    if (radius < HoleRadius || radius > OuterRadius)
        return RingBackground;
    // y grows downwards, so the angle of atan2 already runs clockwise.
    double hue = std::atan2(dy, dx) / (2 * Pi);
    if (hue < 0)
        hue += 1;
    // The clamp matters at the inner rim, where 23.5 would give a value below 0. At (133, 80) the
    // radius is 50, so lightness is 0.5, q 1, p 0 and hue 0: pure red.
    const double lightness = std::clamp((radius - 24) / 52, 0.0, 1.0);
    const double q = lightness < 0.5 ? lightness * 2 : 1;
    const double p = 2 * lightness - q;
    return {Channel(HueComponent(p, q, hue + 1.0 / 3)), Channel(HueComponent(p, q, hue)),
            Channel(HueComponent(p, q, hue - 1.0 / 3))};
}

bool IsRingPick(double x, double y)
{
    // In pixels this is 25 to 75, just inside the drawn 23.5 to 75.5, so a pick never lands on the
    // background.
    const double d = std::hypot(x - CentreX, y - CentreY);
    return d >= 375 && d <= 1125;
}

std::array<ShapePlace, 4> MarkerPlaces(double x, double y)
{
    return {{{x - 22, y + 45, 45, 90},
             {x - 22, y - 135, 45, 90},
             {x - 112, y - 22, 75, 45},
             {x + 38, y - 22, 75, 45}}};
}

namespace {

ShapePlace CircleIn(const ShapePlace& box)
{
    // The longer side's surplus is split evenly: the live box, 795 x 825, gives a disc of 795
    // moved down by 15.
    const double side = std::min(box.width, box.height);
    return {box.left + (box.width - side) / 2, box.top + (box.height - side) / 2, side, side};
}

} // namespace

ShapePlace LiveDisc()
{
    return CircleIn({870, 780, 795, 825});
}

ShapePlace ChosenDisc()
{
    return CircleIn({2310, 3060, 735, 705});
}

const std::array<Rgb, 48>& PaletteColors()
{
    // Built on the first call and shared afterwards. Order is the item number, although the lines
    // here hold six: item 8, which starts the second row, is (224, 224, 224).
    static const std::array<Rgb, 48> colors = {{
        {255, 255, 255}, {255, 192, 192}, {255, 224, 192}, {255, 255, 192}, {192, 255, 192}, {192, 255, 255},
        {192, 192, 255}, {255, 192, 255}, {224, 224, 224}, {255, 128, 128}, {255, 192, 128}, {255, 255, 128},
        {128, 255, 128}, {128, 255, 255}, {128, 128, 255}, {255, 128, 255}, {192, 192, 192}, {255, 0, 0},
        {255, 128, 0},   {255, 255, 0},   {0, 255, 0},     {0, 255, 255},   {0, 0, 255},     {255, 0, 255},
        {128, 128, 128}, {192, 0, 0},     {192, 64, 0},    {192, 192, 0},   {0, 192, 0},     {0, 192, 192},
        {0, 0, 192},     {192, 0, 192},   {64, 64, 64},    {128, 0, 0},     {128, 64, 0},    {128, 128, 0},
        {0, 128, 0},     {0, 128, 128},   {0, 0, 128},     {128, 0, 128},   {0, 0, 0},       {64, 0, 0},
        {128, 64, 64},   {64, 64, 0},     {0, 64, 0},      {0, 64, 64},     {0, 0, 64},      {64, 0, 64},
    }};
    return colors;
}

} // namespace chipchain
