#pragma once

#include "hopmaze/model/HopMaze.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// A saved game file "<identifier>.wdg": one value a line, CR LF after each: the identifier, R, C,
// M, S, SizeCheck, the cells PieceCell(1..N), LayoutCheck, the hops (1..M), MovesCheck. Numbers
// in print form (" 12 ").
namespace hopmaze {

// The identifier, R, C, M, S and SizeCheck (" 32767 "), 256 cells and 32767 hops (" 256 "),
// LayoutCheck (8 digits) and MovesCheck (10 digits), CR LF after each: the largest saved game.
inline constexpr std::size_t MaxGameFileBytes = (shell::MaxGameIdLength + 2) + 5 * 9 +
                                                (MaxPieces + MaxMoveCount) * 7 + (1 + 8 + 1 + 2) +
                                                (1 + 10 + 1 + 2);

std::string FormatGameFile(const SavedGame& game);

struct ReadGameFile {
    std::optional<SavedGame> game; // nothing when the file is refused
    std::optional<std::string> id; // the first line, when it could be read
};

// Refused: an identifier longer than one can be (then no id either), an identifier that cannot
// name a game because its line would not read back as it (a quoted one holding a comma, CR, LF or
// blanks at either end), a check value that differs, a field missing or not a number, R or C
// outside 7..16, S outside 1..C, M outside 0..32767, R x S or C x M beyond 32767, cells that are
// not a permutation of 1..N, a hop outside 1..N. What follows the last check value is ignored.
ReadGameFile ParseGameFile(std::string_view bytes);

// The file under a new identifier: the first line replaced, every further byte kept.
std::string RenamedGameFile(std::string_view bytes, std::string_view id);

// Whether a typed identifier can name a game file of its own in the saved-games folder and be
// read back from its first line: none of / \ : * ? " < > | or a comma, no control character,
// not "." or "..".
bool IsGameName(std::string_view name);

} // namespace hopmaze
