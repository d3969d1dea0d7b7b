#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace chipchain {

// One move as a saved game keeps it: the chip's number and the cells it left and reached (cell
// index row x Cols + column).
struct SavedMove {
    int from = 0;
    int to = 0;
    int chip = 0;
    friend bool operator==(const SavedMove&, const SavedMove&) = default;
};

// A saved game: its starting board and the moves made on it.
struct SavedGame {
    int rows = 0;
    int cols = 0;
    int chips = 0;
    int colors = 0;
    std::array<std::uint32_t, 13> colours{}; // Label2(0..12): 1..10 the decks, 11 chip, 12 number
    std::vector<int> boardBytes;             // the colour number of each cell, rows x cols
    std::vector<int> chipStart;              // the start cell of chips 1..chips
    std::vector<SavedMove> moves;
    friend bool operator==(const SavedGame&, const SavedGame&) = default;
};

} // namespace chipchain
