/*
 * Runs a game as a chain of hops over one built board. New, Adopt and Repeat set the layout and
 * replay mode, then CreateChessPieces builds the board and makes the first hop, onto the start
 * piece. Board clicks and the replay slider also end in Hop, which accepts only pieces marked
 * reachable and has Remark work out the next marks. The vectors by piece are sized in the build,
 * so the commands rely on it having run.
 */
#include "hopmaze/model/HopMaze.h"

#include "hopmaze/model/HopRules.h"
#include "hopmaze/model/Shuffle.h"
#include "shell/model/Text.h"

#include <algorithm>

namespace hopmaze {

void HopMaze::New(shell::RandomSource& random, const shell::DateTime& now)
{
    Frozen = false;
    GameId = shell::DateCode(now);
    PieceCell = Garmider(random, RowCount, ColumnCount);
    // Must be off before the build, which draws a new start column only outside replay mode.
    ReplayMode = false;
    ReplayStep = 0;
    CreateChessPieces(RowCount, ColumnCount, random, now);
}

void HopMaze::ChooseRows(int index)
{
    RowCount = index + MinSize;
    Frozen = true;
}

void HopMaze::ChooseColumns(int index)
{
    ColumnCount = index + MinSize;
    Frozen = true;
}

void HopMaze::Adopt(const SavedGame& game, shell::RandomSource& random, const shell::DateTime& now)
{
    GameId = game.id;
    RowCount = game.rows;
    ColumnCount = game.columns;
    // Entry 0 is not counted: 18 stored entries are 17 hops.
    LoadedMoveCount = game.moveCount();
    StartColumn = game.startColumn;
    PieceCell = game.pieceCell;
    MovesLoaded = game.moves;
    Frozen = false;
    ReplayMode = true;
    CreateChessPieces(game.rows, game.columns, random, now);
    RepeatEnabled = true;
}

void HopMaze::Repeat(shell::RandomSource& random, const shell::DateTime& now)
{
    if (!board.built())
        return;
    Frozen = false;
    ReplayMode = true;
    // The board's own size: after a size choice the menus name the next New's.
    CreateChessPieces(board.rows, board.columns, random, now);
}

void HopMaze::CreateChessPieces(int rows, int columns, shell::RandomSource& random,
                                const shell::DateTime& now)
{
    board = MakeBoard(rows, columns, PieceCell);
    // Pieces count from 1, so entry 0 is spare.
    const auto size = static_cast<std::size_t>(board.PieceCount()) + 1;
    PieceMark.assign(size, PlainMark);
    Shape.assign(size, CircleShape);
    LabelShown.assign(size, true);

    if (ReplayMode)
        ReplayStep = 0; // the slider goes back to 0, where no hop is stored
    else
        StartColumn = RandomStartColumn(random, columns);
    if (ReplayMode)
        ReplayEnabled = true;

    const int start = board.CellPiece[static_cast<std::size_t>(board.CellAt(rows, StartColumn))];
    if (PromptOn)
        Shape[static_cast<std::size_t>(start)] = RoundedSquareShape;
    // Hop refuses unmarked pieces, so the start piece needs its mark first.
    PieceMark[static_cast<std::size_t>(start)] = ReachableMark;
    // Hop ignores the blinking piece, and a number left from a larger board would index past the
    // new vectors.
    BlinkPiece = 0;

    // The start hop raises this to 0, which equals ReplayStep in replay mode and so leaves the
    // replay enabled.
    MoveCount = -1;
    MovesPlayed.clear();
    Hop(start);
    StartTime = now;
    ClockRunning = true;
}

HopOutcome HopMaze::Hop(int p)
{
    if (!board.built() || p < 1 || p > board.PieceCount())
        return HopOutcome::Ignored;
    const auto at = static_cast<std::size_t>(p);
    // The current piece is marked reachable too, but hopping onto it is no move.
    if (PieceMark[at] != ReachableMark || p == BlinkPiece || MoveCount >= MaxMoveCount)
        return HopOutcome::Ignored;
    // The blink may have left this label hidden, and a winning hop returns before Remark could
    // show it.
    if (BlinkPiece != 0)
        LabelShown[static_cast<std::size_t>(BlinkPiece)] = true;
    ++MoveCount;
    BlinkPiece = p;
    // A hop that is not the next saved one ends the replay.
    if (MoveCount != ReplayStep)
        ReplayEnabled = false;
    MovesPlayed.resize(static_cast<std::size_t>(MoveCount) + 1);
    MovesPlayed[static_cast<std::size_t>(MoveCount)] = p;
    CurrentPiece = p;

    if (board.RowOfCell(board.PieceCell[at]) == 1) {
        // Won: the marks stay as they were, and the board stays live.
        ClockRunning = false;
        return HopOutcome::Won;
    }
    Remark(p);
    return HopOutcome::Hopped;
}

// Prompt changes only the shapes: with it off the reachable pieces are still marked and still
// accept a hop.
void HopMaze::Remark(int p)
{
    std::fill(Shape.begin(), Shape.end(), CircleShape);
    std::fill(PieceMark.begin(), PieceMark.end(), PlainMark);
    std::fill(LabelShown.begin(), LabelShown.end(), true);
    Shape[static_cast<std::size_t>(p)] = RoundedSquareShape;
    PieceMark[static_cast<std::size_t>(p)] = ReachableMark;
    for (const int q : ReachablePieces(board, p)) {
        PieceMark[static_cast<std::size_t>(q)] = ReachableMark;
        if (PromptOn)
            Shape[static_cast<std::size_t>(q)] = RoundedSquareShape;
    }
}

HopOutcome HopMaze::ClickBoard(double x, double y)
{
    // A miss gives 0, which Hop ignores.
    return Hop(PieceAt(board, PieceMark, x, y));
}

HopOutcome HopMaze::ReplayTo(int value)
{
    if (value < 0 || value > LoadedMoveCount)
        return HopOutcome::Ignored;
    // Set before the hop, which compares it with the new count: after 2 hops, value 3 keeps the
    // replay going, while an accepted hop for value 5 ends it.
    ReplayStep = value;
    return Hop(MovesLoaded[static_cast<std::size_t>(value)]);
}

void HopMaze::BlinkTick()
{
    if (CurrentPiece < 1 || CurrentPiece > board.PieceCount())
        return;
    const auto at = static_cast<std::size_t>(CurrentPiece);
    LabelShown[at] = !LabelShown[at];
}

void HopMaze::ClockTick(const shell::DateTime& now)
{
    if (ClockRunning)
        ClockCaption = shell::FormatDateTime(now - StartTime, "h:mm:ss");
}

SavedGame HopMaze::CurrentGame() const
{
    SavedGame game;
    game.id = GameId;
    // The board's own size, since RowCount may already hold a later menu choice.
    game.rows = board.rows;
    game.columns = board.columns;
    game.startColumn = StartColumn;
    game.pieceCell = board.PieceCell;
    game.moves = MovesPlayed;
    if (game.moves.empty())
        game.moves.push_back(0);
    // The start piece is dropped here, as startColumn and the layout give it back.
    game.moves[0] = 0;
    return game;
}

std::string HopMaze::IdCaption() const
{
    return "Game ID = " + shell::Trim(GameId);
}

std::string HopMaze::ScoreCaption() const
{
    return std::to_string(MoveCount);
}

std::string HopMaze::ReplayCaption(int step) const
{
    return shell::FormatNumber(step, "##0") + " of " + shell::FormatNumber(LoadedMoveCount, "##0");
}

std::vector<std::string> HopMaze::GameOverLines() const
{
    return {" Score:  " + shell::FormatNumber(MoveCount, "##0"), "  Time:  " + ClockCaption};
}

} // namespace hopmaze
