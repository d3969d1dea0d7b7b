/*
 * Plays a path over a built board. A click or replay step that takes a nozzle numbers it, clears
 * the old marks and marks the free nozzles one jump away in six directions; when none is left, the
 * game over hook runs. After construction the point states change only through edit(), which notes
 * each index, so the caller can collect with takeChanged() just the points to redraw.
 */
#include "lattice/model/LatticeGame.h"

#include <utility>

namespace lattice {

LatticeGame::LatticeGame(LatticeBoard board, int selectedAttempt)
    : board_(std::move(board))
    , selected_(selectedAttempt)
{
    const auto count = static_cast<std::size_t>(board_.pointCount()) + 1;
    states_.resize(count);
    isChanged_.assign(count, false);
    // The states are written directly, not through edit(), so takeChanged() doesn't report them: a
    // new game has to be shown in full once.
    for (int i = 1; i <= board_.pointCount(); ++i) {
        const LatticePoint& p = board_.point(i);
        PointState& s = states_[static_cast<std::size_t>(i)];
        s.markerShown = p.nozzle;
        s.discShown = p.prohibited;
        if (p.prohibited)
            s.colour = ProhibitedColour;
    }
}

// Counts the point as changed even if the caller writes the same value, so reading goes through
// state().
PointState& LatticeGame::edit(int index)
{
    const auto i = static_cast<std::size_t>(index);
    if (!isChanged_[i]) {
        isChanged_[i] = true;
        changed_.push_back(index);
    }
    return states_[i];
}

std::vector<int> LatticeGame::takeChanged()
{
    for (const int i : changed_)
        isChanged_[static_cast<std::size_t>(i)] = false;
    return std::exchange(changed_, {});
}

void LatticeGame::mark(int index)
{
    edit(index).markShown = true;
}

bool LatticeGame::isFree(int index) const
{
    // discShown covers both prohibited nozzles and those already taken.
    return board_.isNozzle(index) && !state(index).discShown;
}

void LatticeGame::chooseRandomInitial(shell::RandomSource& random)
{
    awaitInitialPick_ = false;
    const int n = board_.size();
    bool anyFree = false;
    // Covers just the positions the draw below can give: for size 4, columns -8 to 7 and rows -4
    // to 3. Row n and column 2n are never drawn.
    for (int row = -n; row < n && !anyFree; ++row)
        for (int column = -2 * n; column < 2 * n && !anyFree; ++column) {
            const GridCell& cell = board_.cellGrid().at(column, row);
            anyFree = cell.nozzle && isFree(cell.index);
        }
    if (!anyFree) {
        // Every nozzle the draw can reach is prohibited: drawing would go on for ever.
        awaitInitialPick_ = true;
        return;
    }
    for (;;) {
        // Each try uses two random numbers, column first, and rejected tries use them up as well.
        const int column = static_cast<int>(random.next() * 4 * n) - 2 * n;
        const int row = static_cast<int>(random.next() * 2 * n) - n;
        const GridCell& cell = board_.cellGrid().at(column, row);
        if (cell.ring <= n && cell.nozzle && isFree(cell.index)) {
            markInitial(cell.index);
            return;
        }
    }
}

void LatticeGame::markInitial(int index)
{
    awaitInitialPick_ = false;
    mark(index);
    initialCell_ = index;
}

void LatticeGame::awaitInitialPick(int savedInitial)
{
    awaitInitialPick_ = true;
    initialCell_ = savedInitial;
}

void LatticeGame::click(LatticePos pos, bool differentColours)
{
    if (!CellGrid::contains(pos.column, pos.row))
        return;
    const GridCell& cell = board_.cellGrid().at(pos.column, pos.row);
    if (!cell.nozzle)
        return;
    if (state(cell.index).markShown) {
        take(cell.index, differentColours);
    } else if (awaitInitialPick_ && !board_.point(cell.index).prohibited) {
        mark(cell.index);
        initialCell_ = cell.index;
        awaitInitialPick_ = false;
    }
}

// moveCount_ of 0 lets the first saved move be taken without a mark. In the second branch
// initialCell_ keeps its value, unlike in click.
void LatticeGame::replay(int index, bool differentColours)
{
    if (!board_.isNozzle(index))
        return;
    if (state(index).markShown || moveCount_ == 0) {
        take(index, differentColours);
    } else if (awaitInitialPick_ && !board_.point(index).prohibited) {
        mark(index);
        awaitInitialPick_ = false;
    }
}

void LatticeGame::take(int index, bool differentColours)
{
    // A replay's first step takes a nozzle while the player was still to pick one: with the path
    // begun, a click elsewhere must no longer mark a nozzle out of turn, and a path without an
    // initial nozzle starts there.
    if (awaitInitialPick_) {
        awaitInitialPick_ = false;
        if (initialCell_ == 0)
            initialCell_ = index;
    }
    ++moveCount_;
    PointState& s = edit(index);
    s.caption = std::to_string(moveCount_);
    moves_[static_cast<std::size_t>(selected_)].push_back(index);
    const LatticePoint& p = board_.point(index);
    // A prohibited nozzle taken as a replay's first move keeps its red colour.
    if (!p.prohibited)
        s.colour = differentColours ? StepColor[static_cast<std::size_t>(p.step)]
                                    : AttemptColour[static_cast<std::size_t>(selected_)];
    s.labelShown = true;
    s.discShown = true;
    // Must come before reflexM, or the new marks would be wiped with the old. The test keeps
    // unmarked points out of the changed list.
    for (int i = 1; i <= board_.pointCount(); ++i)
        if (states_[static_cast<std::size_t>(i)].markShown)
            edit(i).markShown = false;
    reflexM({p.column, p.row}, p.step + 1);
}

void LatticeGame::reflexM(LatticePos pos, int d)
{
    const int c = pos.column;
    const int r = pos.row;
    // Added rather than joined with ||, so that all six targets get marked. From (0, 0) with d = 2
    // they are (4, 0), (-4, 0), (2, 2), (-2, 2), (2, -2) and (-2, -2).
    const int marked = reflex1(c + 2 * d, r) + reflex1(c - 2 * d, r) + reflex1(c + d, r + d) +
                       reflex1(c - d, r + d) + reflex1(c + d, r - d) + reflex1(c - d, r - d);
    if (marked == 0 && gameOver_)
        gameOver_();
}

int LatticeGame::reflex1(int column, int row)
{
    // No range test is needed while sizes stay within 9 and steps within 2: column 18 + 6 = 24 and
    // row 9 + 3 = 12 are just the grid's limits.
    const GridCell& cell = board_.cellGrid().at(column, row);
    // The index test guards state(), which has no entry for -1.
    if (cell.index < 0 || state(cell.index).discShown)
        return 0;
    if (cell.ring > board_.size() || !cell.nozzle)
        return 0;
    mark(cell.index);
    return 1;
}

void LatticeGame::originalPosition()
{
    for (int i = 1; i <= board_.pointCount(); ++i) {
        const PointState& s = state(i);
        // Untouched points are skipped, which also keeps the red disc of a prohibited nozzle that
        // was neither taken nor marked.
        if (!s.labelShown && !s.markShown)
            continue;
        PointState& e = edit(i);
        e.labelShown = false;
        e.discShown = false;
        e.markShown = false;
        e.markerShown = true;
    }
    // Follows the loop, which clears every mark. The move lists aren't emptied here.
    if (initialCell_ != 0)
        mark(initialCell_);
    moveCount_ = 0;
}

void LatticeGame::switchAttempt(int attempt)
{
    selected_ = attempt;
    // Only the list of the attempt switched to is emptied; the other attempt's moves remain.
    clearMoves(attempt);
    if (initialCell_ != 0)
        originalPosition();
}

} // namespace lattice
