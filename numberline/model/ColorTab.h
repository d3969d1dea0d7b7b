#pragma once

#include "numberline/model/Variant.h"

#include <array>

namespace numberline {

// One colour of the board: colour values with red in the low byte.
struct ColorParts {
    unsigned fill = 0;   // circle and number label background
    unsigned number = 0; // number text
    unsigned border = 0; // circle border
};

// By colour number 1 to 5; entry 0 is not used.
using ColorTab = std::array<ColorParts, 6>;

ColorTab MakeColorTab(Variant variant);

} // namespace numberline
