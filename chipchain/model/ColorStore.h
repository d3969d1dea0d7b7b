#pragma once

#include <array>
#include <cstdint>

namespace chipchain {

// The board colours as the swatch labels Label2(0) to Label2(12) of the main window hold them:
// items 1 to 10 the deck colours, 11 the chip fill, 12 the chip number; item 0 is not used by the
// board. Values are 32-bit colour values (red in the low byte); a negative one names a system colour.
using ColorStore = std::array<std::int32_t, 13>;

inline constexpr int ChipFillItem = 11;
inline constexpr int ChipNumberItem = 12;

// System colour values, stored as the files keep them.
inline constexpr std::int32_t SystemButtonFace = -2147483633;    // &H8000000F
inline constexpr std::int32_t SystemHighlightText = -2147483634; // &H8000000E

// The design values, which are also the defaults of Options.
constexpr ColorStore DefaultColors()
{
    return {SystemButtonFace, 5263615,  65535,    32768, 16777088, 16711680,           41152,
            16711935,         12648384, 12632319, 16576, 8388608,  SystemHighlightText};
}

} // namespace chipchain
