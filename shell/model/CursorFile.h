#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Windows cursor files (.cur): the programs ship their own and point with them. Qt decodes the
// picture but keeps the hotspot to itself, so the header is read here.
namespace shell {

// One picture of 256 x 256 at 32 bits with the largest bitmap header (124 bytes) and its mask,
// after the file's and the picture's headers: the largest cursor read.
inline constexpr std::size_t MaxCursorFileBytes = 6 + 16 + 124 + 256 * 256 * 4 + 256 * 256 / 8;

struct CursorHotspot {
    int x = 0;
    int y = 0;
    friend bool operator==(const CursorHotspot&, const CursorHotspot&) = default;
};

// A cursor picture, row by row from the top, 0xAARRGGBB; alpha 0 is transparent.
struct CursorImage {
    int width = 32;
    int height = 32;
    CursorHotspot hotspot;
    std::vector<std::uint32_t> argb;
};

// One 32-bit picture with its AND mask (set where the picture is transparent). Empty when the
// size is outside 1..256, the pixels do not match it or the hotspot lies outside the picture.
std::string WriteCursorFile(const CursorImage& image);

// The hotspot of the first picture, or nothing when the bytes are no cursor file: a wrong
// header, no picture, a picture that does not fit in the bytes, is neither a bitmap nor a PNG, or
// a hotspot outside it.
std::optional<CursorHotspot> ReadCursorHotspot(std::string_view bytes);

} // namespace shell
