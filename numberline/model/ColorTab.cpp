/*
 * Builds the fill, number and border colours by colour number; the variants differ only in entry
 * 5.
 */
#include "numberline/model/ColorTab.h"

namespace numberline {

namespace {

constexpr unsigned Rgb(unsigned red, unsigned green, unsigned blue)
{
    // Each part must stay within 0 to 255 or it spills into the next byte. Rgb(255, 255, 0) gives
    // 255 + 65280 = 65535.
    return red | (green << 8) | (blue << 16);
}

} // namespace

ColorTab MakeColorTab(Variant variant)
{
    ColorTab tab{};
    tab[1] = {Rgb(255, 0, 0), Rgb(120, 255, 255), Rgb(120, 255, 255)};
    tab[2] = {Rgb(255, 255, 0), Rgb(160, 0, 160), Rgb(160, 0, 160)};
    tab[3] = {Rgb(0, 127, 0), Rgb(255, 255, 255), Rgb(255, 255, 255)};
    tab[4] = {Rgb(0, 255, 255), Rgb(255, 0, 0), Rgb(255, 0, 0)};
    if (variant == Variant::Sorvane)
        tab[5] = {Rgb(160, 0, 160), Rgb(255, 255, 0), Rgb(255, 255, 0)};
    else
        tab[5] = {Rgb(255, 255, 255), Rgb(0, 0, 0), Rgb(255, 255, 255)}; // the white free cells
    return tab;
}

} // namespace numberline
