#pragma once

#include "shell/model/Random.h"

#include <vector>

namespace hopmaze {

inline constexpr int ShuffleSwaps = 20000;

// A fresh layout PieceCell(1..rows x columns): the unshuffled board with 20000 swaps of two
// random positions, which may be the same one.
std::vector<int> Garmider(shell::RandomSource& random, int rows, int columns);

// The bottom-row column of a new game's start piece.
int RandomStartColumn(shell::RandomSource& random, int columns);

} // namespace hopmaze
