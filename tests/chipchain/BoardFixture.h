#pragma once

#include "chipchain/model/Board.h"
#include "shell/model/Random.h"

#include <string>
#include <vector>

// Small boards drawn as pictures: one string a row, a digit the colour of a cell; the chips on a
// second picture, "o" for a chip (numbered 1, 2, ... in row-major order).
namespace chipchain::test {

inline Board BoardOf(const std::vector<std::string>& colours, const std::vector<std::string>& chips)
{
    GameParameters params;
    params.Rows = static_cast<int>(colours.size());
    params.Cols = static_cast<int>(colours.front().size());
    params.Colors = 9;
    int count = 0;
    for (const std::string& row : chips)
        for (const char c : row)
            count += c == 'o';
    params.Chips = count;
    std::vector<std::uint8_t> bytes;
    for (const std::string& row : colours)
        for (const char c : row)
            bytes.push_back(static_cast<std::uint8_t>(c - '0'));
    Board board;
    shell::FixedRandom random({0.5});
    board.Build(params, random, &bytes);
    // Away with the start arch, then the chips of the picture.
    for (int i = 0; i < board.cellCount(); ++i)
        if (board.view(i).circle)
            board.Pic1MDown2(board.cellOf(i).row, board.cellOf(i).col);
    for (int r = 0; r < params.Rows; ++r)
        for (int c = 0; c < params.Cols; ++c)
            if (chips[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] == 'o')
                board.Pic1MDown2(r, c);
    return board;
}

// The chips as a picture, "o" where a circle shows.
inline std::vector<std::string> ChipPicture(const Board& board)
{
    std::vector<std::string> rows;
    for (int r = 0; r < board.built().Rows; ++r) {
        std::string row;
        for (int c = 0; c < board.built().Cols; ++c)
            row += board.view(board.index(r, c)).circle ? 'o' : '.';
        rows.push_back(row);
    }
    return rows;
}

inline double Centre(const Board& board, int n)
{
    return (n + 0.5) * board.cellSize();
}

// A drag with the left button from one cell to another, released there.
inline ReleaseResult Drag(Board& board, Cell from, Cell to, int shift = 0)
{
    board.PressBoard(LeftButton, shift, Centre(board, from.col), Centre(board, from.row));
    board.MoveBoard(LeftButton, shift, Centre(board, to.col), Centre(board, to.row));
    return board.ReleaseBoard(LeftButton, shift, Centre(board, to.col), Centre(board, to.row));
}

} // namespace chipchain::test
