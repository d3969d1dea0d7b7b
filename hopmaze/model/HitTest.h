#pragma once

#include "hopmaze/model/Board.h"

#include <vector>

namespace hopmaze {

inline constexpr int PlainMark = 3;     // not reachable
inline constexpr int ReachableMark = 5; // the current piece or one reachable from it

// The piece that a click at (x, y) twips in the board frame, beside any number label, asks for:
// inside its circle, or for a piece marked 5 anywhere in the square around the circle; 0 when
// the click is on no piece.
int PieceAt(const Board& board, const std::vector<int>& pieceMark, double x, double y);

} // namespace hopmaze
