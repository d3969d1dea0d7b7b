/*
 * Copies a game out of a board for saving and puts its chips and moves back after opening. The
 * board must be built first, because the start cells are checked against its built size.
 */
#include "chipchain/model/SavedGameBoard.h"

#include <algorithm>

namespace chipchain {

SavedGame SavedGameOf(const Board& board, const ColorStore& colors)
{
    SavedGame game;
    game.params = board.built();
    game.colors = colors;
    const auto cells = static_cast<std::size_t>(board.cellCount());
    game.boardBytes.assign(board.BoardBytes.begin(), board.BoardBytes.begin() + static_cast<long>(cells));
    // ChipStart is indexed by chip number, so slot 0 is skipped. A missing entry is saved as 0, a
    // top-row cell that PutStartChips refuses.
    for (int n = 1; n <= game.params.Chips; ++n)
        game.chipStart.push_back(
            n < static_cast<int>(board.ChipStart.size()) ? board.ChipStart[static_cast<std::size_t>(n)] : 0);
    // LoggedSteps sets the end, since the log can still hold moves that were taken back.
    for (int s = 1; s <= board.LoggedSteps; ++s)
        game.moves.push_back(board.Log.at(s));
    return game;
}

void PutStartChips(Board& board, const std::vector<int>& chipStart)
{
    const int cols = board.built().Cols;
    if (static_cast<int>(chipStart.size()) != board.built().Chips)
        return;
    // Sorting a copy brings duplicates together while chipStart keeps its order, which decides the
    // chip numbers.
    std::vector<int> sorted = chipStart;
    std::sort(sorted.begin(), sorted.end());
    const bool onBoard = std::all_of(sorted.begin(), sorted.end(),
                                     [&](int cell) { return cell >= cols && cell < board.cellCount(); });
    // All checks come before the arch is removed, so a refused list changes nothing.
    if (!onBoard || std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end())
        return;
    // As the player would with Ctrl+presses: the arch away, then chip 1, 2, ... on its cell.
    for (int i = 0; i < board.cellCount(); ++i)
        if (board.view(i).circle)
            board.Pic1MDown2(board.cellOf(i).row, board.cellOf(i).col);
    for (const int cell : chipStart)
        board.Pic1MDown2(board.cellOf(cell).row, board.cellOf(cell).col);
}

void TakeLoadedMoves(Board& board, const std::vector<LoggedMove>& moves)
{
    // Without this, a longer earlier log would keep its tail.
    board.Log.clear();
    for (std::size_t s = 0; s < moves.size(); ++s)
        board.Log.record(static_cast<int>(s) + 1, moves[s]);
    board.LoggedSteps = static_cast<int>(moves.size());
}

} // namespace chipchain
