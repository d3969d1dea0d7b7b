#pragma once

#include "numberline/model/GameRecord.h"

#include <array>
#include <string_view>

namespace numberline {

// What a cell shows: its number (0 for a free cell) and its colour number (1 to 5, a completed
// circle's too).
struct CellFace {
    int number = 0;
    int colour = 0;
};
using BoardFaces = std::array<CellFace, BoardCells>;

// The record of a board: every circle into the slot of its colour, set and number. Of two equal
// circles the one on the higher cell takes set 1; equal free cells end where the exchange sort
// leaves them, so that stored games read back exactly as they always have.
GameRecord EncodeBoard(std::string_view identifier, const BoardFaces& board);

} // namespace numberline
