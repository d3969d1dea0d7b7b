#pragma once

#include "hopmaze/model/HopMaze.h"

#include <optional>
#include <string>
#include <string_view>

// A saved game file "<identifier>.wdg": one value a line, CR LF after each: the identifier, R, C,
// M, S, SizeCheck, the cells PieceCell(1..N), LayoutCheck, the hops (1..M), MovesCheck. Numbers
// in print form (" 12 ").
namespace hopmaze {

std::string FormatGameFile(const SavedGame& game);

struct ReadGameFile {
    std::optional<SavedGame> game; // nothing when the file is refused
    std::optional<std::string> id; // the first line, when it could be read
};

// Refused: a check value that differs, a field missing or not a number, R or C outside 7..16,
// S outside 1..C, M outside 0..32767, R x S or C x M beyond 32767, cells that are not a permutation
// of 1..N, a hop outside 1..N. What follows the last check value is ignored.
ReadGameFile ParseGameFile(std::string_view bytes);

// The file under a new identifier: the first line replaced, every further byte kept.
std::string RenamedGameFile(std::string_view bytes, std::string_view id);

// Whether a typed identifier can name a game file of its own in the saved-games folder and be
// read back from its first line: none of / \ : * ? " < > | or a comma, no control character,
// not "." or "..".
bool IsGameName(std::string_view name);

} // namespace hopmaze
