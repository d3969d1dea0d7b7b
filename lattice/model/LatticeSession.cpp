#include "lattice/model/LatticeSession.h"

namespace lattice {

void LatticeSession::setGameOverHook(std::function<void()> hook)
{
    gameOver_ = std::move(hook);
    if (game_)
        game_->setGameOverHook(gameOver_);
}

void LatticeSession::startBoard(LatticeBoard board)
{
    settings_ = NewGameSettings(options, selected_);
    game_.emplace(std::move(board), selected_);
    game_->setGameOverHook(gameOver_);
}

void LatticeSession::newGame(shell::GameId id, shell::RandomSource& random)
{
    game_.reset();
    gameId_ = std::move(id);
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
