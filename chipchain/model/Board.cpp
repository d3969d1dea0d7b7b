/*
 * Holds the chips and colours of a board and translates mouse input in twips into steps on cells.
 * Presses, moves and releases on the board or on a number label all pass through PointerCell,
 * which finds the cell; the move rule then works on rows and columns. Build must run first, since
 * it sets the size that every index calculation uses. ChipGrid, the cell views and ChipCount
 * describe the same chips and have to change together.
 */
#include "chipchain/model/Board.h"

#include "chipchain/model/BoardGeometry.h"
#include "shell/model/Random.h"
#include "shell/model/Text.h"

#include <algorithm>

namespace chipchain {

void Board::Build(const GameParameters& params, shell::RandomSource& random,
                  const std::vector<std::uint8_t>* loadedBytes)
{
    PressActive = 0;
    Steps = 0;
    built_ = params;
    // Negative sizes become empty grids. If no cell size results, cells is 0 as well, and the
    // pointer handlers then do nothing.
    const int rows = std::max(params.Rows, 0);
    const int cols = std::max(params.Cols, 0);
    ChipGrid.reset(rows, cols);
    PossibleGrid.reset(rows, cols);
    CandidateGrid.reset(rows, cols);
    CellColor.reset(rows, cols);
    OriginCell = DragCell = OriginRow = OriginCol = -1;
    ChipCount = 0;
    cellSize_ = CellSize(params.Rows, params.Cols);

    const int cells = cellSize_ > 0 ? rows * cols : 0;
    views_.assign(static_cast<std::size_t>(cells), CellView{});
    BoardBytes.assign(std::max<std::size_t>(901, static_cast<std::size_t>(cells)), 0);
    for (int i = 0; i < cells; ++i) {
        int color = 0;
        // Loaded bytes take nothing from the random source; a list that is too short leaves the
        // remaining cells at colour 0.
        if (loadedBytes)
            color = static_cast<std::size_t>(i) < loadedBytes->size()
                        ? (*loadedBytes)[static_cast<std::size_t>(i)]
                        : 0;
        else
            color = params.Colors > 0 ? shell::RandomInt(random, params.Colors) : 0;
        BoardBytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(color);
        CellColor(i / cols, i % cols) = color;
    }
    HoverCell = -1;

    // The start arch: a row of chips above the bottom row with a leg below each end.
    ChipStart.fill(0);
    if (cells == 0)
        return;
    const int first = ArchStart(params.Cols, params.Chips);
    // The row holds Chips - 2 chips and the legs add two. With 7 chips, last is first + 4: five in
    // the row and two legs. They are numbered in the order placed: the left end 1, its leg 2, the
    // middle 3 to 5, the right end 6 and its leg 7.
    const int last = first + params.Chips - 3;
    const double half = cellSize_ / 2.0;
    for (int c = first; c <= last; ++c) {
        PressBoard(0, CtrlKey, c * cellSize_ + half, (params.Rows - 2) * cellSize_ + half);
        if (c == first || c == last)
            PressBoard(0, CtrlKey, c * cellSize_ + half, (params.Rows - 1) * cellSize_ + half);
    }
}

std::optional<Cell> Board::PointerCell(double x, double y, bool clamp) const
{
    if (cellSize_ <= 0 || views_.empty())
        return std::nullopt;
    // Integer division drops the fraction toward zero. With cells of 500 twips, x = -499 still
    // gives column 0, while -500 gives -1 and is refused unless clamped. Rounding comes first, so
    // 499.5 becomes 500 and falls in column 1.
    long long col = shell::RoundHalfEven(x) / cellSize_;
    long long row = shell::RoundHalfEven(y) / cellSize_;
    if (clamp) {
        col = std::clamp<long long>(col, 0, built_.Cols - 1);
        row = std::clamp<long long>(row, 0, built_.Rows - 1);
    } else if (col < 0 || col >= built_.Cols || row < 0 || row >= built_.Rows) {
        return std::nullopt;
    }
    return Cell{static_cast<int>(row), static_cast<int>(col)};
}

void Board::showChip(int index, bool shown)
{
    viewAt(index).circle = shown;
    viewAt(index).label = shown;
}

// With chips 1, 2 and 4 on the board the result is 3; 0 means that every number is taken. ChipGrid
// is asked along with the caption because a removed chip leaves its caption behind.
int Board::lowestFreeNumber() const
{
    // A number is taken while a chip on the board carries it; the start cells cannot tell, since
    // a chip put on cell 0 records 0 there.
    const int highest = std::min<int>(built_.Chips, static_cast<int>(ChipStart.size()) - 1);
    for (int n = 1; n <= highest; ++n) {
        bool carried = false;
        for (int i = 0; i < cellCount() && !carried; ++i)
            carried = ChipGrid(i / built_.Cols, i % built_.Cols) == 1 &&
                      views_[static_cast<std::size_t>(i)].caption == n;
        if (!carried)
            return n;
    }
    return 0;
}

void Board::Pic1MDown2(int row, int col)
{
    const int i = index(row, col);
    if (view(i).circle) {
        --ChipCount;
        const int n = view(i).caption;
        if (n >= 1 && n < static_cast<int>(ChipStart.size()))
            ChipStart[static_cast<std::size_t>(n)] = 0;
        showChip(i, false);
        ChipGrid(row, col) = 0;
        return;
    }
    if (ChipGrid(row, col) != 0 || ChipCount >= built_.Chips)
        return;
    // Found before the cell is marked as occupied; otherwise an old caption left in this cell
    // would count as a number in use.
    const int n = lowestFreeNumber();
    if (n == 0)
        return;
    ++ChipCount;
    ChipStart[static_cast<std::size_t>(n)] = i;
    ChipGrid(row, col) = 1;
    showChip(i, true);
    viewAt(i).caption = n;
}

void Board::PressBoard(int button, int shift, double x, double y)
{
    const std::optional<Cell> cell = PointerCell(x, y, false);
    if (!cell)
        return;
    // The state must be exactly Ctrl; Ctrl with Shift gives 3 and does nothing.
    if (shift == CtrlKey)
        Pic1MDown2(cell->row, cell->col);
    if (button == LeftButton && shift == 0 && view(index(cell->row, cell->col)).circle) {
        Pic1MDown1(cell->row, cell->col);
        PressActive = 1;
    }
}

void Board::MoveBoard(int button, int shift, double x, double y)
{
    // Clamped, unlike a press: a drag that leaves the board goes on along the nearest edge cell.
    const std::optional<Cell> cell = PointerCell(x, y, true);
    if (!cell)
        return;
    if (shift == 0)
        Pic1MMoveSh0(cell->row, cell->col);
    if (button == LeftButton && shift == 0 && DragCell >= 0)
        Pic1MMoveB1Sh0(cell->row, cell->col);
}

ReleaseResult Board::ReleaseBoard(int button, int /*shift*/, double x, double y)
{
    ReleaseResult result;
    const std::optional<Cell> cell = PointerCell(x, y, true);
    if (!cell)
        return result; // no board yet
    // Read before the drop, so a move counted in Steps during it cannot hide that this was the
    // first. startClock is filled in afterwards because the drop's result replaces the whole
    // struct.
    const bool noMoveYet = Steps == 0;
    if (button != RightButton) {
        result = Pic1MUp1(cell->row, cell->col);
        result.disableReplay = true;
    }
    result.startClock = noMoveYet;
    PressActive = 0;
    return result;
}

void Board::LabelDown(int index, int button, int shift)
{
    if (index < 0 || index >= cellCount())
        return;
    viewAt(index).label = false;
    const Cell cell = cellOf(index);
    // Half a twip inside the cell's top-left corner is enough for PointerCell to find the same
    // cell again.
    PressBoard(button, shift, cell.col * cellSize_ + 0.5, cell.row * cellSize_ + 0.5);
}

// Hides the number under the mouse and brings back the one hidden before, so HoverCell remembers a
// single cell. A label that is already hidden does not become HoverCell.
void Board::LabelMove(int index, int shift)
{
    if (shift != 0 || index < 0 || index >= cellCount())
        return;
    if (HoverCell >= 0 && HoverCell != index)
        viewAt(HoverCell).label = true;
    if (view(index).label) {
        HoverCell = index;
        viewAt(index).label = false;
    }
}

ReleaseResult Board::LabelUp(int index, int button, int shift)
{
    if (index < 0 || index >= cellCount())
        return {};
    const Cell cell = cellOf(index);
    // The release is placed at the centre of the label's own cell. Unlike ReleaseBoard, it ends a
    // replay for the right button too.
    ReleaseResult result =
        ReleaseBoard(button, shift, (cell.col + 0.5) * cellSize_, (cell.row + 0.5) * cellSize_);
    result.disableReplay = true;
    return result;
}

void Board::SurfaceMove(int shift)
{
    if (shift != 0 || HoverCell < 0 || HoverCell >= cellCount())
        return;
    // The number returns only if a chip is still there; it may have been moved or removed while
    // its label was hidden.
    viewAt(HoverCell).label = view(HoverCell).circle;
    HoverCell = -1;
}

} // namespace chipchain
