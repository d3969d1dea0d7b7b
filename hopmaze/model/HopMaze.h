#pragma once

#include "hopmaze/model/Board.h"
#include "hopmaze/model/HitTest.h"
#include "shell/model/DateTime.h"
#include "shell/model/GameId.h"
#include "shell/model/Random.h"

#include <string>
#include <vector>

namespace hopmaze {

inline constexpr int CircleShape = 3;
inline constexpr int RoundedSquareShape = 5;
// The hop count is a 16-bit value: a hop that would pass it is refused.
inline constexpr int MaxMoveCount = 32767;

enum class HopOutcome { Ignored, Hopped, Won };

// What a saved game holds, and what Open adopts from one.
struct SavedGame {
    std::string id;
    int rows = 0;
    int columns = 0;
    int startColumn = 0;
    std::vector<int> pieceCell; // 1..N
    std::vector<int> moves;     // 1..M; entry 0 holds no piece
    int moveCount() const { return static_cast<int>(moves.size()) - 1; }
};

// The state of the windral window and its commands, without the window: the size menus, the
// built board with its marks, the cursor and its hops, the clock, the freeze of a size choice
// and the replay of an opened game.
class HopMaze {
public:
    // The next New's size: set by the size menus and by Open. The board keeps its own.
    int RowCount = StartSize;
    int ColumnCount = StartSize;
    bool PromptOn = true;
    shell::GameId GameId;

    std::vector<int> PieceCell; // the current layout, 1..N of the next build
    int StartColumn = 0;
    Board board;                  // as built
    std::vector<int> PieceMark;   // 1..N: PlainMark or ReachableMark
    std::vector<int> Shape;       // 1..N: CircleShape or RoundedSquareShape
    std::vector<bool> LabelShown; // 1..N: the number label's visibility (the blink)
    int CurrentPiece = 0;
    int BlinkPiece = 0;
    int MoveCount = 0;
    std::vector<int> MovesPlayed; // 0..MoveCount: the start piece, then the piece of every hop

    shell::DateTime StartTime;
    bool ClockRunning = false; // Timer2
    std::string ClockCaption;  // what the clock label shows
    bool Frozen = false;       // a size choice: the board frame takes no input until the next build

    bool ReplayMode = false;
    int ReplayStep = 0;
    int LoadedMoveCount = 0;
    std::vector<int> MovesLoaded{0}; // 0..LoadedMoveCount
    bool ReplayEnabled = false;      // the replay slider and its text box
    bool RepeatEnabled = false;      // Repeat This Game, from the first successful Open

    // New: a new identifier and shuffle, then the build. random has been seeded by the caller.
    void New(shell::RandomSource& random, const shell::DateTime& now);
    // A size menu item: rows (or columns) = index + 7, and the freeze.
    void ChooseRows(int index);
    void ChooseColumns(int index);
    // Open, once the game passed its test: its values become current and it is built for replay.
    void Adopt(const SavedGame& game, shell::RandomSource& random, const shell::DateTime& now);
    // Repeat This Game: the current layout and start piece again, in replay mode.
    void Repeat(shell::RandomSource& random, const shell::DateTime& now);

    // The board builder for the current layout, at the board's new size. Outside replay mode it
    // draws a new start column.
    void CreateChessPieces(int rows, int columns, shell::RandomSource& random, const shell::DateTime& now);

    // The hop handler: a click on piece p's label, a click beside it, the start of a build and
    // the replay slider all come here.
    HopOutcome Hop(int p);
    // A click on the board frame at (x, y) twips outside every number label.
    HopOutcome ClickBoard(double x, double y);
    // The replay slider moved to value.
    HopOutcome ReplayTo(int value);

    // Timer1: the current piece's number blinks.
    void BlinkTick();
    // Timer2: the clock.
    void ClockTick(const shell::DateTime& now);

    // What Save writes: the built board, its start column and the hops made on it.
    SavedGame CurrentGame() const;

    std::string IdCaption() const;                  // the menu bar's "Game ID = ..."
    std::string ScoreCaption() const;               // the status strip's score
    std::string ReplayCaption(int step) const;      // the replay text box: "3 of 17"
    std::vector<std::string> GameOverLines() const; // the panel's score and time lines

private:
    void Remark(int p);
};

} // namespace hopmaze
