#pragma once

#include "hopmaze/model/Board.h"
#include "hopmaze/model/HopMaze.h"

#include <numeric>
#include <utility>
#include <vector>

// Crafted boards: the unshuffled layout (piece k on cell k, so row r holds family r in number
// order) with a few pieces moved by hand.
namespace hopmaze::test {

struct Cell {
    int row, column;
};

inline int CellNumber(int columns, Cell c)
{
    return (c.row - 1) * columns + c.column;
}

// Piece k put on cell, the piece that lay there on k's old cell.
inline std::vector<int> CraftedLayout(int rows, int columns,
                                      const std::vector<std::pair<int, Cell>>& moves = {})
{
    std::vector<int> pieceCell(static_cast<std::size_t>(rows * columns) + 1);
    std::iota(pieceCell.begin(), pieceCell.end(), 0);
    for (const auto& [piece, cell] : moves) {
        const int target = CellNumber(columns, cell);
        for (std::size_t other = 1; other < pieceCell.size(); ++other)
            if (pieceCell[other] == target) {
                pieceCell[other] = pieceCell[static_cast<std::size_t>(piece)];
                break;
            }
        pieceCell[static_cast<std::size_t>(piece)] = target;
    }
    return pieceCell;
}

// A game built on a crafted layout with its start piece in startColumn of the bottom row.
inline HopMaze BuiltGame(int rows, int columns, int startColumn,
                         const std::vector<std::pair<int, Cell>>& moves = {})
{
    HopMaze game;
    game.PieceCell = CraftedLayout(rows, columns, moves);
    game.RowCount = rows;
    game.ColumnCount = columns;
    // The start column is the integer part of C times the fraction, plus 1.
    shell::FixedRandom random({(startColumn - 0.5) / columns});
    game.CreateChessPieces(rows, columns, random, shell::DateTime::FromParts(2026, 12, 26, 9, 0, 0));
    return game;
}

// A saved game on the unshuffled 7 x 7 board from column 4, won in three hops up column 4.
inline SavedGame WonSevenBySeven(const char* id = "won")
{
    SavedGame game;
    game.id = id;
    game.rows = game.columns = 7;
    game.startColumn = 4;
    game.pieceCell = CraftedLayout(7, 7);
    game.moves = {0, 32, 18, 4};
    return game;
}

} // namespace hopmaze::test
