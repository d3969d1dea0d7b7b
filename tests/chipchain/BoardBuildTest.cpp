/*
 * Checks how a board is laid out and how chips are put on and taken off it, without any window. A
 * build sets the cell colours, from random fractions or from loaded bytes, and then stands the
 * chips in a starting arch. Later tests draw small boards as pictures and toggle single chips.
 * Cells are numbered row by row from 0 and chips from 1, so a cell index is row times columns plus
 * column.
 */
#include "BoardFixture.h"

#include "chipchain/model/Board.h"
#include "shell/model/Random.h"

#include <gtest/gtest.h>

namespace chipchain {
namespace {

using test::BoardOf;

// Lists the start cells in chip order. Chip numbers begin at 1, so slot 0 of the array is skipped.
std::vector<int> StartCells(const Board& board)
{
    std::vector<int> cells;
    for (int n = 1; n <= board.built().Chips; ++n)
        cells.push_back(board.ChipStart[static_cast<std::size_t>(n)]);
    return cells;
}

TEST(StartArch, StandsCentredOnTheTwoLowestRows)
{
    shell::FixedRandom random({0.1});
    Board board;
    // With 12 columns the arch is three tops at 10 * 12 + 4 to 6 and two legs in row 11 under its
    // ends. The expected order shows the numbering: left top, left leg, middle top, right top,
    // right leg.
    board.Build({12, 12, 6, 5}, random);
    EXPECT_EQ(StartCells(board), (std::vector<int>{124, 136, 125, 126, 138}));
    EXPECT_EQ(board.ChipCount, 5);
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(board.view(board.ChipStart[static_cast<std::size_t>(n)]).caption, n);

    board.Build({12, 13, 6, 4}, random);
    // Columns 6 and 7, each the end of the range: two tops and two legs.
    EXPECT_EQ(StartCells(board), (std::vector<int>{10 * 13 + 6, 11 * 13 + 6, 10 * 13 + 7, 11 * 13 + 7}));

    // Ten chips make eight tops, columns 11 to 18, and two legs, so the last chip is the right
    // leg.
    board.Build({30, 30, 10, 10}, random);
    const std::vector<int> big = StartCells(board);
    EXPECT_EQ(big.front(), 28 * 30 + 11);
    EXPECT_EQ(big[1], 29 * 30 + 11);
    EXPECT_EQ(big.back(), 29 * 30 + 18);
    EXPECT_EQ(board.ChipCount, 10);
}

TEST(Build, ColoursDrawnRowByRowOrTakenFromTheLoadedGame)
{
    // With four colours the fractions 0.0, 0.99 and 0.5 give 1, 4 and 3. The sequence then
    // repeats, so the fourth cell is 1 again.
    shell::FixedRandom random({0.0, 0.99, 0.5});
    Board board;
    board.Build({10, 10, 4, 4}, random);
    EXPECT_EQ(board.CellColor(0, 0), 1);
    EXPECT_EQ(board.CellColor(0, 1), 4);
    EXPECT_EQ(board.CellColor(0, 2), 3);
    EXPECT_EQ(board.BoardBytes[3], 1);
    EXPECT_EQ(board.BoardBytes.size(), 901u);

    // A loaded board draws no random number: the sequence goes on where it stood.
    const std::vector<std::uint8_t> loaded(100, 2);
    board.Build({10, 10, 4, 4}, random, &loaded);
    EXPECT_EQ(board.CellColor(9, 9), 2);
    // Had the loaded build drawn 100 more fractions, the next would be the 201st, 0.5, giving 3
    // instead of 4.
    EXPECT_EQ(shell::RandomInt(random, 4), 4); // the 101st fraction, 0.99, as if no build had drawn
}

TEST(Build, ResetsTheBoardAndKeepsTheLog)
{
    shell::FixedRandom random({0.3});
    Board board;
    board.Build({20, 20, 5, 6}, random);
    // Leaves traces of a game in progress, so that the second build has something to reset.
    board.Steps = 7;
    board.LoggedSteps = 7;
    board.Log.record(7, {1, 2, 3});
    board.PressActive = 1;
    board.Build({10, 12, 5, 6}, random);
    EXPECT_EQ(board.Steps, 0);
    EXPECT_EQ(board.PressActive, 0);
    // Cell 0 is a real cell, so -1 stands for no cell.
    EXPECT_EQ(board.OriginCell, -1);
    EXPECT_EQ(board.DragCell, -1);
    EXPECT_EQ(board.HoverCell, -1);
    EXPECT_EQ(board.cellCount(), 120);
    // The step count went back to 0, but the logged count and the move stored under step 7 outlive
    // the build.
    EXPECT_EQ(board.LoggedSteps, 7);
    EXPECT_EQ(board.Log.at(7), (LoggedMove{1, 2, 3}));
}

TEST(Build, WithoutParametersMakesNoCells)
{
    shell::FixedRandom random({0.3});
    Board board;
    board.Build({}, random);
    EXPECT_EQ(board.cellSize(), 0);
    EXPECT_EQ(board.cellCount(), 0);
    EXPECT_EQ(board.ChipCount, 0);
    board.PressBoard(LeftButton, CtrlKey, 10, 10); // no cell to divide by 0 for
    EXPECT_FALSE(board.ReleaseBoard(LeftButton, 0, 10, 10).startClock);
}

TEST(PutOrRemove, LowestNumberNotCarriedByAChip)
{
    // The picture numbers its chips row by row: 1 and 2 in the middle row, 3 and 4 in the bottom
    // row.
    Board board = BoardOf({"1111", "1111", "1111"}, {"....", ".oo.", ".oo."});
    ASSERT_EQ(board.view(board.index(2, 1)).caption, 3);
    board.Pic1MDown2(2, 1); // chip 3 off
    EXPECT_EQ(board.ChipCount, 3);
    EXPECT_EQ(board.ChipStart[3], 0);
    EXPECT_FALSE(board.view(board.index(2, 1)).circle);
    // Number 3 is the free one, so the new chip takes it. Cell (0, 3) has index 3 as well, so the
    // 3s below are both a chip number and a cell index.
    board.Pic1MDown2(0, 3);
    EXPECT_EQ(board.view(3).caption, 3);
    EXPECT_EQ(board.ChipStart[3], 3);

    // All chips on the board: a put on an empty cell adds nothing.
    board.Pic1MDown2(0, 2);
    EXPECT_EQ(board.ChipCount, 4);
    EXPECT_FALSE(board.view(2).circle);
}

TEST(PutOrRemove, AChipOnCellZeroKeepsItsNumber)
{
    Board board = BoardOf({"1111", "1111", "1111"}, {"....", ".oo.", "...."});
    // Both chips must come off first, because a put does nothing while all chips are on the board.
    board.Pic1MDown2(1, 1);
    board.Pic1MDown2(1, 2); // both off: numbers 1 and 2 free
    board.Pic1MDown2(0, 0);
    EXPECT_EQ(board.view(0).caption, 1);
    // A start cell of 0 also marks a chip that is off the board. The next put must therefore go by
    // the numbers the chips carry: taking this 0 for a free number would hand out 1 twice, where 2
    // is expected.
    EXPECT_EQ(board.ChipStart[1], 0); // the start cell is cell 0, as the file keeps it
    board.Pic1MDown2(2, 3);
    EXPECT_EQ(board.view(board.index(2, 3)).caption, 2);
}

TEST(PutOrRemove, CtrlPressWithAnyButtonOnlyCtrlAlone)
{
    Board board = BoardOf({"1111", "1111", "1111"}, {"....", ".oo.", "...."});
    // Frees a number, so that a press that does nothing can be blamed on its keys and not on a
    // full board.
    board.Pic1MDown2(1, 2);
    const double x = test::Centre(board, 3), y = test::Centre(board, 0);
    board.PressBoard(RightButton, CtrlKey | ShiftKey, x, y);
    EXPECT_FALSE(board.view(3).circle);
    board.PressBoard(RightButton, CtrlKey, x, y);
    EXPECT_TRUE(board.view(3).circle);
    board.PressBoard(LeftButton, CtrlKey, x, y);
    EXPECT_FALSE(board.view(3).circle);
}

} // namespace
} // namespace chipchain
