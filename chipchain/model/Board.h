#pragma once

#include "chipchain/model/CellGrid.h"
#include "chipchain/model/GameParameters.h"
#include "chipchain/model/MoveLog.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace shell {
class RandomSource;
}

namespace chipchain {

// What the three controls of a cell show: the chip circle Shape2, the number label Label1 and
// the label's caption (0 for none). The window draws them as they stand here.
struct CellView {
    bool circle = false;
    bool label = false;
    int caption = 0;
};

struct Cell {
    int row = 0;
    int col = 0;
};

// What a release asks of the window besides the board.
struct ReleaseResult {
    bool startClock = false;    // no move made yet: the clock counts from this release
    bool disableReplay = false; // a release on the board ends a replay
    bool moved = false;         // the drop was accepted
    bool gameOver = false;      // a chip stands in the top row
};

// Mouse buttons and shift states as the handlers compare them.
inline constexpr int LeftButton = 1;
inline constexpr int RightButton = 2;
inline constexpr int ShiftKey = 1;
inline constexpr int CtrlKey = 2;
inline constexpr int AltKey = 4;

// The board of a game: its cells and colours, the chips on it and the state of the move rule.
// Cell indices run row-major from 0 at the top left.
class Board {
public:
    // A new board: everything reset, cell colours from the loaded bytes or drawn from random in
    // row-major order, then the start arch put by simulated Ctrl+presses.
    void Build(const GameParameters& params, shell::RandomSource& random,
               const std::vector<std::uint8_t>* loadedBytes = nullptr);

    // The handlers of the board box, in twips from its inner top-left corner.
    void PressBoard(int button, int shift, double x, double y);
    void MoveBoard(int button, int shift, double x, double y);
    ReleaseResult ReleaseBoard(int button, int shift, double x, double y);
    // The handlers of the number label of a cell, and of the window surface.
    void LabelDown(int index, int button, int shift);
    void LabelMove(int index, int shift);
    ReleaseResult LabelUp(int index, int button, int shift);
    void SurfaceMove(int shift);

    // The cell under a point, or none: no board, or (unclamped) a point past the last row or
    // column. Clamped, a point off the board counts as the nearest edge cell.
    std::optional<Cell> PointerCell(double x, double y, bool clamp) const;

    // Puts a chip on an empty cell with the lowest free number, or removes the chip there.
    void Pic1MDown2(int row, int col);
    // The move rule's steps, each on a cell.
    void Pic1MDown1(int row, int col);
    void CheckPossibles(int row, int col);
    bool Svyazan(int row, int col) const;
    void Pic1MMoveSh0(int row, int col);
    void Pic1MMoveB1Sh0(int row, int col);
    // The drop; gameOver when a chip stands in the top row afterwards.
    ReleaseResult Pic1MUp1(int row, int col);

    const GameParameters& built() const { return built_; }
    int cellSize() const { return cellSize_; }
    int index(int row, int col) const { return row * built_.Cols + col; }
    Cell cellOf(int index) const { return {index / built_.Cols, index % built_.Cols}; }
    const CellView& view(int index) const { return views_[static_cast<std::size_t>(index)]; }
    int cellCount() const { return static_cast<int>(views_.size()); }

    CellGrid ChipGrid;
    CellGrid CellColor;
    CellGrid CandidateGrid;
    CellGrid PossibleGrid;
    std::vector<std::uint8_t> BoardBytes = std::vector<std::uint8_t>(901, 0);
    std::array<int, 11> ChipStart{}; // cell of chip n, 0 for none; index 0 unused
    int ChipCount = 0;
    int Steps = 0;

    int OriginCell = -1;
    int OriginRow = -1;
    int OriginCol = -1;
    int DragCell = -1;
    int HoverCell = -1;
    int PressActive = 0;
    int PickedChip = 0;
    int PickedColor = 0;
    // -1 while a replay steps back: a move into the row above then takes any colour.
    int UpMoveColorFree = 1;

    // Left alone by a build: New clears them, Open sets them.
    int LoggedSteps = 0;
    MoveLog Log;

private:
    CellView& viewAt(int index) { return views_[static_cast<std::size_t>(index)]; }
    void showChip(int index, bool shown);
    int lowestFreeNumber() const;

    GameParameters built_;
    int cellSize_ = 0;
    std::vector<CellView> views_;
};

} // namespace chipchain
