#pragma once

#include "chipchain/model/SavedGame.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

// A saved game's ".gam" file: the parameters, the 13 colours, the board row by row, the start
// cells, one line per move and a closing empty line, all lines ended by CR LF.
namespace chipchain {

inline constexpr int MaxBoardSide = 30;
inline constexpr int MaxChips = 10;
inline constexpr int MaxColors = 10;
// The step count is a 16-bit number.
inline constexpr int MaxSteps = 32767;
// The five counts (" 32767 "), the 13 colours ("-2147483648 "), 30 rows of 30 cells ("10, "), ten
// start cells and MaxSteps moves ("899, 899, 10") at their widest, the closing empty line, CR LF
// after each: the largest saved game.
inline constexpr std::size_t MaxSavedGameFileBytes =
    5 * 9 + 13 * 14 + MaxBoardSide * (MaxBoardSide * 4 - 2 + 2) + (MaxChips * 14 - 2 + 2) + MaxSteps * 14 + 2;

// Why a file cannot be opened, in words for the player.
struct SavedGameError {
    std::string reason;
};

std::string FormatSavedGameFile(const SavedGame& game);

// Every number that the counts call for, each within what the game can show: at most 30 rows and
// columns, 10 chips (no more than the cells), 10 colours and 32767 moves, every cell of a colour in use,
// every move between cells of the board with a chip that is in the game. What follows the last move is not
// read.
std::variant<SavedGame, SavedGameError> ParseSavedGameFile(std::string_view bytes);

} // namespace chipchain
