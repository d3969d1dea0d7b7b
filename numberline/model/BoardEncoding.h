#pragma once

#include "numberline/model/Board.h"
#include "numberline/model/GameRecord.h"

#include <string_view>

namespace numberline {

// The record of a board as it stands: every circle into the slot of its colour, set and number.
// Of two equal circles the one on the higher cell takes set 1; equal free cells end where the
// exchange sort leaves them, so that stored games read back exactly as they always have.
GameRecord EncodeBoard(std::string_view identifier, const Board& board);

} // namespace numberline
