// Any bytes as a saved game: reading must neither crash nor accept a game that breaks its own
// bounds, what it accepts writes out and reads back as itself, and its replay to the end and back
// keeps the chips it started with, each cell shown as the board holds it.
#include "chipchain/model/Replay.h"
#include "chipchain/model/SavedGameBoard.h"
#include "chipchain/model/SavedGameFile.h"
#include "shell/model/Random.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

namespace {

// A small valid file; the input also edits a copy of it, so that the reader is tried near its
// valid forms and not only on noise.
const char* const Valid = " 2 \r\n 3 \r\n 2 \r\n 2 \r\n 2 \r\n"
                          "-2147483633 \r\n 1 \r\n 2 \r\n 3 \r\n 4 \r\n 5 \r\n 6 \r\n 7 \r\n 8 \r\n 9 \r\n"
                          " 10 \r\n 11 \r\n-2147483634 \r\n"
                          "01, 02, 01\r\n02, 02, 01\r\n 3 ,  4 \r\n3, 01, 01\r\n4, 02, 02\r\n\r\n";

int ChipsShown(const chipchain::Board& board)
{
    int shown = 0;
    for (int i = 0; i < board.cellCount(); ++i) {
        const chipchain::Cell cell = board.cellOf(i);
        if (board.view(i).circle != (board.ChipGrid(cell.row, cell.col) == 1))
            __builtin_trap();
        shown += board.view(i).circle;
    }
    return shown;
}

void ReplayToTheEndAndBack(const chipchain::SavedGame& game)
{
    chipchain::Board board;
    chipchain::TakeLoadedMoves(board, game.moves);
    shell::FixedRandom random({0.5});
    board.Build(game.params, random, &game.boardBytes);
    chipchain::PutStartChips(board, game.chipStart);
    const int chips = ChipsShown(board);
    chipchain::Replay replay;
    replay.load(game.moves);
    for (int v = 1; v <= replay.count(); ++v)
        chipchain::PerformReplayStep(board, replay.change(v, true, true));
    for (int v = replay.count() - 1; v >= 0; --v)
        chipchain::PerformReplayStep(board, replay.change(v, true, true));
    if (ChipsShown(board) != chips || board.LoggedSteps < 0)
        __builtin_trap();
}

void Check(std::string_view bytes)
{
    const auto result = chipchain::ParseSavedGameFile(bytes);
    const auto* game = std::get_if<chipchain::SavedGame>(&result);
    if (!game)
        return;
    const chipchain::GameParameters& p = game->params;
    const int cells = p.Rows * p.Cols;
    if (p.Rows < 0 || p.Rows > chipchain::MaxBoardSide || p.Cols < 0 || p.Cols > chipchain::MaxBoardSide ||
        p.Chips < 0 || p.Chips > chipchain::MaxChips || p.Chips > cells || p.Colors < 0 ||
        p.Colors > chipchain::MaxColors || game->boardBytes.size() != static_cast<std::size_t>(cells) ||
        game->chipStart.size() != static_cast<std::size_t>(p.Chips))
        __builtin_trap();
    for (const int colour : game->boardBytes)
        if (colour < 1 || colour > p.Colors)
            __builtin_trap();
    for (const chipchain::LoggedMove& move : game->moves)
        if (move.from < 0 || move.from >= cells || move.to < 0 || move.to >= cells || move.chip < 1 ||
            move.chip > p.Chips)
            __builtin_trap();
    const auto again = chipchain::ParseSavedGameFile(chipchain::FormatSavedGameFile(*game));
    const auto* back = std::get_if<chipchain::SavedGame>(&again);
    if (!back || *back != *game)
        __builtin_trap();
    ReplayToTheEndAndBack(*game);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Check(bytes);

    // Every two bytes: a place in the valid file and the character to put there.
    static const std::string valid = Valid;
    std::string edited = valid;
    for (std::size_t i = 0; i + 1 < size; i += 2)
        edited[data[i] % edited.size()] = static_cast<char>(data[i + 1]);
    Check(edited);
    return 0;
}
