#pragma once

#include "hopmaze/model/Board.h"

#include <vector>

namespace hopmaze {

// The pieces reachable from piece p by the three rules, each once, the current piece not among
// them:
//  - step: one of the three nearest pieces of the row below; on the bottom row the piece beside;
//  - same number: along the current row, column or diagonals, from two rows above down to the
//    bottom row;
//  - family neighbour: along them over the whole board, a piece of the same family whose number
//    is one more or one less, the numbers 1 and C counting as neighbours.
std::vector<int> ReachablePieces(const Board& board, int p);

} // namespace hopmaze
