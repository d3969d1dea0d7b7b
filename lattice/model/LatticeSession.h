#pragma once

#include "lattice/model/LatticeGame.h"
#include "lattice/model/LatticeOptions.h"
#include "lattice/model/SavedGame.h"
#include "shell/model/GameId.h"
#include "shell/model/Random.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lattice {

// Everything the main window keeps about the game: the menus' choices, the selected attempt,
// the game identifier, the settings New recorded and the board in play.
class LatticeSession {
public:
    LatticeOptions options;

    int selectedAttempt() const { return selected_; }
    const shell::GameId& gameId() const { return gameId_; }
    void setGameId(shell::GameId id) { gameId_ = std::move(id); }
    // 0 until the first New or Open.
    int boardSize() const { return game_ ? game_->board().size() : 0; }
    bool hasBoard() const { return game_.has_value(); }
    LatticeGame& game() { return *game_; }
    const LatticeGame& game() const { return *game_; }
    int moveCount() const { return game_ ? game_->moveCount() : 0; }
    // List4.
    const std::vector<std::string>& newGameSettings() const { return settings_; }

    void setGameOverHook(std::function<void()> hook);

    // New: a fresh board from the menus' choices with the identifier given, and the initial
    // nozzle drawn unless the player is to pick it. The caller seeds random from the time of day.
    void newGame(shell::GameId id, shell::RandomSource& random);

    // A click on the window at (x, y) twips; nothing without a board.
    void click(double x, double y);
    // The Tools menu's Original Position: the selected attempt also starts its move list again,
    // so that a save after it holds only the new path.
    void originalPosition();
    // The switch to attempt i; false when it was selected already (nothing changes then).
    bool selectAttempt(int attempt);

    // What Save writes: the lists as they stand since the last build (all empty before any).
    SavedGame record() const;
    // The attempt an opened file selects: 0 unless its second setting is 0.
    static int AttemptOf(const SavedGame& file) { return file.settings.at(1) != 0 ? 0 : 1; }
    // Open of a checked file: its choices made in the menus, its board built again with the
    // initial nozzle it implies, and its moves kept for the replay. The caller has switched to
    // AttemptOf(file) first.
    void open(const SavedGame& file);
    bool fromSavedGame() const { return fromSavedGame_; }
    // The moves of attempt i that the opened file holds.
    const std::vector<int>& savedMoves(int attempt) const
    {
        return savedMoves_[static_cast<std::size_t>(attempt)];
    }
    // The replay slider of attempt i moved to value: its saved move of that number, taken as the
    // replay takes it. Values out of the saved range do nothing.
    void replayStep(int attempt, int value);

private:
    // Builds the board (from the menus, or a saved one) and records List4.
    void startBoard(LatticeBoard board);

    int selected_ = 0;
    shell::GameId gameId_;
    std::vector<std::string> settings_;
    std::optional<LatticeGame> game_;
    std::function<void()> gameOver_;
    bool fromSavedGame_ = false;
    std::array<std::vector<int>, 2> savedMoves_;
};

} // namespace lattice
