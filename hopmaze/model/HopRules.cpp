/*
 * Collects the pieces that may be hopped to from one piece, by running three scans over the board.
 * Each scan names cells through look, which skips those off the board, and hands the piece found
 * to a test that may mark it. The result is in order of discovery.
 */
#include "hopmaze/model/HopRules.h"

#include <cstdlib>

namespace hopmaze {

std::vector<int> ReachablePieces(const Board& board, int p)
{
    const int R = board.rows;
    const int C = board.columns;
    const int cell = board.PieceCell[static_cast<std::size_t>(p)];
    const int m = board.RowOfCell(cell);
    const int v = board.ColumnOfCell(cell);
    const int K = board.NumberOf(p);
    const int H = board.FamilyOf(p);

    // A piece can satisfy several rules; this keeps it from being listed twice.
    std::vector<bool> marked(static_cast<std::size_t>(board.PieceCount()) + 1, false);
    std::vector<int> reached;
    auto mark = [&](int q) {
        if (q != p && !marked[static_cast<std::size_t>(q)]) {
            marked[static_cast<std::size_t>(q)] = true;
            reached.push_back(q);
        }
    };
    // Calls test with the piece on (row, column) when that cell is on the board.
    auto look = [&](int row, int column, auto test) {
        if (const int at = board.CellAt(row, column))
            test(board.CellPiece[static_cast<std::size_t>(at)]);
    };
    auto always = [&](int q) { mark(q); };
    auto sameNumber = [&](int q) {
        if (board.NumberOf(q) == K)
            mark(q);
    };
    auto familyNeighbour = [&](int q) {
        const int d = std::abs(board.NumberOf(q) - K);
        // With 7 columns, numbers 7 and 1 differ by 6, which is C - 1.
        if (board.FamilyOf(q) == H && (d == 1 || d == C - 1))
            mark(q);
    };

    if (m == R) {
        look(R, v - 1, always);
        look(R, v + 1, always);
    } else {
        for (int dv = -1; dv <= 1; ++dv)
            look(m + 1, v + dv, always);
    }

    // Starts at row 3 for m = 5, and at row 1 for m = 2.
    for (int i = m - 2 < 1 ? 1 : m - 2; i <= R; ++i) {
        if (i == m) {
            for (int c = 1; c <= C; ++c)
                look(m, c, sameNumber);
        } else {
            // For m = 5, v = 4 and i = 3 the columns are 2, 4 and 6; below the piece m - i is
            // negative and the diagonals swap sides.
            look(i, v - (m - i), sameNumber);
            look(i, v, sameNumber);
            look(i, v + (m - i), sameNumber);
        }
    }

    for (int w = 1; w <= R; ++w) {
        if (w == m) {
            for (int c = 1; c <= C; ++c)
                look(m, c, familyNeighbour);
        } else {
            look(w, v + (w - m), familyNeighbour);
            look(w, v - (w - m), familyNeighbour);
            look(w, v, familyNeighbour);
        }
    }
    return reached;
}

} // namespace hopmaze
