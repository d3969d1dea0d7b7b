#pragma once

#include <array>

namespace hopmaze {

// The look of one family's pieces: the circle's fill and the label's background, the number's
// colour (also the circle's border) and its font. Colours are colour values, red in the low byte.
struct PieceStyle {
    unsigned back;
    unsigned text;
    const char* family;
    double points;
    bool bold;
    bool italic;
    bool underline;
};

inline constexpr int StyleCount = 16;

// The sixteen styles; family h of a board uses style h - 1.
const std::array<PieceStyle, StyleCount>& LabelC();

} // namespace hopmaze
