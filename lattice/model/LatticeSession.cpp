/*
 * Holds the state of play between the menus and the board. New and Open both drop the old game and
 * build the next one through startBoard, which records the settings and hands over the selected
 * attempt and the game-over hook; each then settles the initial nozzle in its own way. Clicks,
 * replay steps and Original Position do nothing while there is no game.
 */
#include "lattice/model/LatticeSession.h"

namespace lattice {

void LatticeSession::setGameOverHook(std::function<void()> hook)
{
    // The hook is kept here as well as in the game, because every build makes a new game that has
    // to be given it again.
    gameOver_ = std::move(hook);
    if (game_)
        game_->setGameOverHook(gameOver_);
}

void LatticeSession::startBoard(LatticeBoard board)
{
    // Settings are fixed at the build: later menu changes do not reach record() until the next
    // one.
    settings_ = NewGameSettings(options, selected_);
    game_.emplace(std::move(board), selected_);
    game_->setGameOverHook(gameOver_);
}

void LatticeSession::newGame(shell::GameId id, shell::RandomSource& random)
{
    game_.reset();
    fromSavedGame_ = false;
    savedMoves_ = {};
    gameId_ = std::move(id);
    // The game must exist before its initial nozzle is drawn or awaited.
    startBoard(BuildRandomBoard(options.boardSize(), options.prohibitedNozzles(), random));
    if (options.randomInitial())
        game_->chooseRandomInitial(random);
    else
        game_->awaitInitialPick(0);
}

void LatticeSession::click(double x, double y)
{
    if (!game_)
        return;
    game_->click(game_->board().metrics().hitTest(x, y), options.differentColours());
}

void LatticeSession::originalPosition()
{
    if (!game_)
        return;
    game_->originalPosition();
    game_->clearMoves(selected_);
}

bool LatticeSession::selectAttempt(int attempt)
{
    if (attempt == selected_)
        return false;
    selected_ = attempt;
    if (game_)
        game_->switchAttempt(attempt);
    return true;
}

} // namespace lattice

namespace lattice {

SavedGame LatticeSession::record() const
{
    SavedGame file;
    file.gameId = gameId_;
    for (const std::string& item : settings_)
        file.settings.push_back(std::stoi(item));
    if (!game_)
        return file;
    const LatticeBoard& board = game_->board();
    for (int i = 1; i <= board.pointCount(); ++i)
        file.steps.push_back(board.cellStep(i));
    file.prohibited = board.prohibited();
    file.moves = {game_->moves(0), game_->moves(1)};
    file.initialCell = game_->initialCell();
    return file;
}

void LatticeSession::open(const SavedGame& file)
{
    // The menus and selected_ are set before startBoard, which reads both to record the settings.
    options.size.choose(file.size() - MinSize);
    selected_ = AttemptOf(file);
    options.prohibited.choose(file.settings.at(2) == 0 ? 0 : 1);
    options.initial.choose(file.settings.at(3) == 0 ? 0 : 1);
    options.colour.choose(file.settings.at(4) == 0 ? 0 : 1);
    savedMoves_ = file.moves;
    fromSavedGame_ = true;
    gameId_ = file.gameId;
    game_.reset();
    startBoard(BuildSavedBoard(file.size(), file.steps, file.prohibited));
    if (!options.randomInitial()) {
        game_->awaitInitialPick(file.initialCell);
        return;
    }
    // The path starts where the saved moves start.
    if (!file.moves[0].empty())
        game_->markInitial(file.moves[0].front());
    else if (!file.moves[1].empty())
        game_->markInitial(file.moves[1].front());
    else
        game_->keepInitial(file.initialCell);
}

void LatticeSession::replayStep(int attempt, int value)
{
    const std::vector<int>& moves = savedMoves(attempt);
    if (!game_ || value <= 0 || static_cast<std::size_t>(value) > moves.size())
        return;
    // Slider values count from 1, so value 1 replays moves[0].
    game_->replay(moves[static_cast<std::size_t>(value) - 1], options.differentColours());
}

} // namespace lattice
