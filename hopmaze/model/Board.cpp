/*
 * Numbers the cells of a board and builds and tests its layouts; IsLayout proves what MakeBoard
 * takes for granted.
 */
#include "hopmaze/model/Board.h"

namespace hopmaze {

int Board::CellAt(int row, int column) const
{
    if (row < 1 || row > rows || column < 1 || column > columns)
        return 0;
    // Row 2, column 3 of 8 columns is cell 11.
    return (row - 1) * columns + column;
}

Board MakeBoard(int rows, int columns, std::vector<int> pieceCell)
{
    Board board;
    board.rows = rows;
    board.columns = columns;
    board.PieceCell = std::move(pieceCell);
    board.PieceCell.resize(static_cast<std::size_t>(board.PieceCount()) + 1);
    board.CellPiece.assign(board.PieceCell.size(), 0);
    // Each cell number is used as an index unchecked, so the layout must be one IsLayout accepts.
    for (int k = 1; k <= board.PieceCount(); ++k)
        board.CellPiece[static_cast<std::size_t>(board.PieceCell[static_cast<std::size_t>(k)])] = k;
    return board;
}

bool IsLayout(const std::vector<int>& pieceCell, int pieces)
{
    if (static_cast<int>(pieceCell.size()) < pieces + 1)
        return false;
    std::vector<bool> seen(static_cast<std::size_t>(pieces) + 1, false);
    for (int k = 1; k <= pieces; ++k) {
        const int cell = pieceCell[static_cast<std::size_t>(k)];
        // The range test comes first because cell indexes seen; N distinct values in 1..N then
        // leave no cell out.
        if (cell < 1 || cell > pieces || seen[static_cast<std::size_t>(cell)])
            return false;
        seen[static_cast<std::size_t>(cell)] = true;
    }
    return true;
}

} // namespace hopmaze
