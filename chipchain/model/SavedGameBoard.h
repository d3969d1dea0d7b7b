#pragma once

#include "chipchain/model/Board.h"
#include "chipchain/model/SavedGame.h"

#include <vector>

// Between a board and a saved game.
namespace chipchain {

// What Save writes: the board's parameters and colour numbers, the colour store, the start cells
// of its chips and the moves logged.
SavedGame SavedGameOf(const Board& board, const ColorStore& colors);

// After the build of an opened game: the chips go to the start cells the game kept, when those
// are one distinct cell of the board below the top row for each chip; otherwise they stay on the
// start arch. So a game whose chips were rearranged before its first move replays from its start.
void PutStartChips(Board& board, const std::vector<int>& chipStart);

// The loaded moves become the game's log; Save writes them again until the first move.
void TakeLoadedMoves(Board& board, const std::vector<LoggedMove>& moves);

} // namespace chipchain
