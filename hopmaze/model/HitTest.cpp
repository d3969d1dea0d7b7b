#include "hopmaze/model/HitTest.h"

#include "hopmaze/model/BoardGeometry.h"
#include "shell/model/Text.h"

#include <cmath>

namespace hopmaze {

int PieceAt(const Board& board, const std::vector<int>& pieceMark, double x, double y)
{
    if (!board.built())
        return 0;
    const long long pitch = shell::RoundHalfEven(Pitch);
    // The runtime's integer division: both sides rounded, the quotient truncated toward zero.
    const int column = static_cast<int>(shell::RoundHalfEven(x - BoardMargin) / pitch) + 1;
    const int row = static_cast<int>(shell::RoundHalfEven(y - BoardMargin) / pitch) + 1;
    const int cell = board.CellAt(row, column);
    if (cell == 0)
        return 0;
    const int q = board.CellPiece[static_cast<std::size_t>(cell)];
    const double dx = x - CentreX(column);
    const double dy = y - CentreY(row);
    const double half = PieceSize / 2;
    // The square follows the mark, not the drawn shape: with Prompt off a reachable piece is a
    // circle that answers to the whole square.
    const bool counts = pieceMark[static_cast<std::size_t>(q)] == PlainMark
                            ? dx * dx + dy * dy <= half * half
                            : std::abs(dx) <= half && std::abs(dy) <= half;
    return counts ? q : 0;
}

} // namespace hopmaze
