#pragma once

#include "chipchain/model/ColorStore.h"
#include "chipchain/model/GameParameters.h"
#include "chipchain/model/MoveLog.h"

#include <cstdint>
#include <vector>

namespace chipchain {

// A saved game: its parameters and colours, its starting board and the moves made on it.
struct SavedGame {
    GameParameters params;
    ColorStore colors{};
    std::vector<std::uint8_t> boardBytes; // the colour number of each cell, Rows x Cols
    std::vector<int> chipStart;           // the start cell of chips 1 to Chips
    std::vector<LoggedMove> moves;
    friend bool operator==(const SavedGame&, const SavedGame&) = default;
};

} // namespace chipchain
