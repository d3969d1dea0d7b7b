// The linked-move rule: picking a chip, its legal targets, the linked test, the drag preview,
// the hover rule and the drop.
#include "chipchain/model/Board.h"

#include <vector>

namespace chipchain {

void Board::Pic1MDown1(int row, int col)
{
    const int i = index(row, col);
    OriginCell = DragCell = i;
    OriginRow = row;
    OriginCol = col;
    PickedChip = view(i).caption;
    PickedColor = CellColor(row, col);
    CheckPossibles(row, col);
}

void Board::CheckPossibles(int r0, int c0)
{
    const int rows = built_.Rows;
    const int cols = built_.Cols;
    // Candidates: empty cells beside a chip other than the picked one.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            if (ChipGrid(r, c) != 1 || (r == r0 && c == c0))
                continue;
            for (int dr = -1; dr <= 1; ++dr)
                for (int dc = -1; dc <= 1; ++dc)
                    if ((dr != 0 || dc != 0) && ChipGrid.contains(r + dr, c + dc) &&
                        ChipGrid(r + dr, c + dc) == 0)
                        CandidateGrid(r + dr, c + dc) = 1;
        }
    // Any distance along the chip's column, row and diagonals, onto its own colour.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const bool onLine = c == c0 || r == r0 || c == c0 + (r - r0) || c == c0 - (r - r0);
            if (onLine && CandidateGrid(r, c) == 1 && CellColor(r, c) == PickedColor)
                PossibleGrid(r, c) = 1;
        }
    // One row up onto its own colour (any colour while a replay steps back), one row down onto any.
    for (int m = -1; m <= 1; ++m) {
        const int c = c0 + m;
        if (r0 > 0 && ChipGrid.contains(r0 - 1, c) && CandidateGrid(r0 - 1, c) == 1 &&
            (CellColor(r0 - 1, c) == PickedColor || UpMoveColorFree == -1))
            PossibleGrid(r0 - 1, c) = 1;
        if (r0 < rows - 1 && ChipGrid.contains(r0 + 1, c) && CandidateGrid(r0 + 1, c) == 1)
            PossibleGrid(r0 + 1, c) = 1;
    }
    // Sideways along the bottom row onto any colour.
    if (r0 == rows - 1)
        for (const int c : {c0 - 1, c0 + 1})
            if (ChipGrid.contains(r0, c) && CandidateGrid(r0, c) == 1)
                PossibleGrid(r0, c) = 1;
}

bool Board::Svyazan(int tr, int tc) const
{
    // The picked chip on (tr, tc) first, then the others in row-major order.
    std::vector<Cell> chips{{tr, tc}};
    for (int r = 0; r < built_.Rows; ++r)
        for (int c = 0; c < built_.Cols; ++c)
            if (ChipGrid(r, c) == 1 && !(r == OriginRow && c == OriginCol))
                chips.push_back({r, c});
    const std::size_t n = std::min(chips.size(), static_cast<std::size_t>(std::max(ChipCount, 0)));
    if (n == 0)
        return false;
    // Flood from the picked chip through the eight neighbours.
    std::vector<bool> reached(n, false);
    std::vector<std::size_t> open{0};
    reached[0] = true;
    std::size_t count = 1;
    while (!open.empty()) {
        const Cell from = chips[open.back()];
        open.pop_back();
        for (std::size_t k = 0; k < n; ++k) {
            const int dr = chips[k].row - from.row;
            const int dc = chips[k].col - from.col;
            const int distance = dr * dr + dc * dc;
            if (!reached[k] && (distance == 1 || distance == 2)) {
                reached[k] = true;
                ++count;
                open.push_back(k);
            }
        }
    }
    return count == n;
}

void Board::Pic1MMoveSh0(int row, int col)
{
    const int i = index(row, col);
    if (HoverCell >= 0 && HoverCell != i)
        viewAt(HoverCell).label = view(HoverCell).circle;
    if (view(i).circle) {
        HoverCell = i;
        viewAt(i).label = false;
    } else {
        HoverCell = -1;
    }
}

void Board::Pic1MMoveB1Sh0(int row, int col)
{
    // Only a chip picked by this press follows the pointer, and only over empty cells.
    const int i = index(row, col);
    if (i == DragCell || PressActive != 1 || DragCell < 0)
        return;
    showChip(DragCell, false);
    if (ChipGrid(row, col) == 0) {
        showChip(i, true);
        DragCell = i;
    }
}

ReleaseResult Board::Pic1MUp1(int r, int c)
{
    ReleaseResult result;
    const int t = index(r, c);
    const bool accepted = Svyazan(r, c) && ChipGrid(r, c) == 0 && PossibleGrid(r, c) == 1;
    if (accepted && OriginCell >= 0) {
        ChipGrid(r, c) = 1;
        ChipGrid(OriginRow, OriginCol) = 0;
        showChip(OriginCell, false);
        showChip(t, true);
        viewAt(t).caption = PickedChip;
        // The log leads from the start to the board shown. The first move of a board starts it
        // (an opened game keeps its loaded moves until then); later ones follow the last move
        // kept, which is the last step but after a replay's steps back, which take moves out.
        LoggedSteps = (Steps == 0 ? 0 : LoggedSteps) + 1;
        ++Steps;
        Log.record(LoggedSteps, {OriginCell, t, PickedChip});
        result.moved = true;
    } else if (OriginCell >= 0) {
        showChip(OriginCell, true);
    }
    for (int i = 0; i < cellCount(); ++i)
        showChip(i, ChipGrid(i / built_.Cols, i % built_.Cols) == 1);
    PossibleGrid.clear();
    CandidateGrid.clear();
    HoverCell = -1;
    for (int col = 0; col < built_.Cols && !result.gameOver; ++col)
        result.gameOver = view(col).circle;
    return result;
}

} // namespace chipchain
