#pragma once

#include <vector>

// The board of a hop maze: R rows and C columns of numbered pieces. Piece k (1..N, N = R x C) is
// the k-th piece of the unshuffled board in row order: family (k - 1) div C + 1, number
// (k - 1) mod C + 1. Cells are numbered the same way, from the top left.
namespace hopmaze {

inline constexpr int MinSize = 7;
inline constexpr int MaxSize = 16;
inline constexpr int StartSize = 12;
inline constexpr int MaxPieces = MaxSize * MaxSize;

// The template circle's size S and the pitch P between neighbouring pieces, in twips.
inline constexpr double PieceSize = 525;
inline constexpr double Pitch = PieceSize + 90;
// From the board frame's top left corner to the first circle's.
inline constexpr double BoardMargin = 200;

struct Board {
    int rows = 0; // 0 until the first build
    int columns = 0;
    std::vector<int> PieceCell; // 1..N: the cell each piece lies on (entry 0 unused)
    std::vector<int> CellPiece; // 1..N: the piece on each cell (entry 0 unused)

    int PieceCount() const { return rows * columns; }
    bool built() const { return rows > 0; }

    int RowOfCell(int cell) const { return (cell - 1) / columns + 1; }
    int ColumnOfCell(int cell) const { return (cell - 1) % columns + 1; }
    // 0 outside the board.
    int CellAt(int row, int column) const;
    int NumberOf(int piece) const { return (piece - 1) % columns + 1; }
    int FamilyOf(int piece) const { return (piece - 1) / columns + 1; }
};

// The board of that size for a layout: CellPiece filled as the inverse of PieceCell.
Board MakeBoard(int rows, int columns, std::vector<int> pieceCell);

// Whether the entries 1..N of a layout are a permutation of 1..N.
bool IsLayout(const std::vector<int>& pieceCell, int pieces);

} // namespace hopmaze
