#pragma once

#include "shell/model/CursorFile.h"

#include <cmath>
#include <cstdint>

// The pointers of the history list's rows, "H_NW.CUR" and "H_NE.CUR": a black two-headed
// diagonal arrow with a white rim, 32 x 32, pointing with its centre. Shared by the generator
// that writes the files and by the tests that read them back.
namespace cardswap::assets {

enum class Diagonal { NorthWest, NorthEast };

inline shell::CursorImage RowCursor(Diagonal diagonal)
{
    constexpr int Size = 32;
    constexpr double Centre = Size / 2.0;
    constexpr double HalfLength = 19.0; // centre to tip, along the diagonal
    constexpr double HeadLength = 8.0;
    constexpr double HeadHalfWidth = 6.0;
    constexpr double ShaftHalfWidth = 1.3;

    const double flip = diagonal == Diagonal::NorthWest ? 1.0 : -1.0;
    auto inArrow = [&](int px, int py) {
        const double x = (px + 0.5 - Centre) * flip;
        const double y = py + 0.5 - Centre;
        const double along = std::abs(x + y) / std::sqrt(2.0);
        const double across = std::abs(x - y) / std::sqrt(2.0);
        if (along > HalfLength)
            return false;
        if (along >= HalfLength - HeadLength)
            return across <= (HalfLength - along) * HeadHalfWidth / HeadLength;
        return across <= ShaftHalfWidth;
    };

    shell::CursorImage image;
    image.width = Size;
    image.height = Size;
    image.hotspot = {Size / 2, Size / 2};
    image.argb.assign(Size * Size, 0);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            std::uint32_t& p = image.argb[y * Size + x];
            if (inArrow(x, y)) {
                p = 0xFF000000;
                continue;
            }
            for (int dy = -1; dy <= 1 && p == 0; ++dy)
                for (int dx = -1; dx <= 1 && p == 0; ++dx)
                    if (inArrow(x + dx, y + dy))
                        p = 0xFFFFFFFF;
        }
    return image;
}

} // namespace cardswap::assets
