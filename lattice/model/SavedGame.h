#pragma once

#include "lattice/model/LatticeMetrics.h"
#include "shell/model/GameId.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lattice {

// A saved game of "Games/<id>.skr": the game identifier, the five settings of NewGameSettings,
// the step value of every point, the prohibited nozzles, the moves of both attempts and the
// initial nozzle (0 when there is none).
struct SavedGame {
    std::string gameId;
    std::vector<int> settings;
    std::vector<int> steps;
    std::vector<int> prohibited;
    std::array<std::vector<int>, 2> moves;
    int initialCell = 0;

    // A game saved before any board holds no settings and no board.
    bool hasBoard() const { return !settings.empty(); }
    int size() const { return settings.empty() ? 0 : settings[0]; }
    friend bool operator==(const SavedGame&, const SavedGame&) = default;
};

// Counts are 16-bit numbers.
inline constexpr int MaxSavedCount = 32767;
// The identifier, the six counts and the initial nozzle (" 32767 "), five settings ("-1"), the
// step values of a size 9 board ("0") and three lists of MaxSavedCount points ("523"), CR LF after
// each: the largest saved game.
inline constexpr std::size_t MaxSavedGameBytes = (shell::MaxGameIdLength + 2) + 7 * 9 + 5 * 4 +
                                                 (6 * MaxSize * MaxSize + 4 * MaxSize + 1) * 3 +
                                                 3 * MaxSavedCount * 5;

// The file's bytes: the identifier as held, the six counts and the initial nozzle in print form,
// then the items as the lists hold them (settings in decimal, steps "0", points "000"), each on a
// line of its own ended by CR LF.
std::string FormatSavedGame(const SavedGame& game);

struct SavedGameParse {
    std::optional<SavedGame> game;
    std::string error; // why the file was refused, when it was
};

// Reads one value per line (leading blanks skipped, the value ending at a comma or the line end)
// and checks the whole file before it is used: five settings, a size of 4 to 9, one step of 0 to 2
// for every point of that board, counts of 0 to 32767 with as many lines, prohibited nozzles and
// moves that are nozzles of the board, no move and no initial nozzle on a prohibited one. A file
// whose six counts are all 0 and nothing after them, as Save writes it before any board, is a game
// without a board. A first line longer than an identifier can be is refused.
SavedGameParse ParseSavedGame(std::string_view bytes);

} // namespace lattice
