/*
 * Checks which drops the board accepts and what each press, move and release leaves behind. Boards
 * come from pictures through BoardOf, and most drags go through Drag, which presses, moves and
 * releases at cell centres. The outcome is read from the ReleaseResult, the step count, the log
 * and a new picture of the chips. Later tests call the single handlers to look at states between
 * press and release, such as the hovered number or a chip in mid-drag. Cells are numbered row by
 * row from 0, chips from 1.
 */
#include "BoardFixture.h"

#include <gtest/gtest.h>
#include <ostream>

namespace chipchain {
namespace {

using test::BoardOf;
using test::ChipPicture;
using test::Drag;
using Picture = std::vector<std::string>;

// One drag and its expected outcome, with cells as {row, col}. The name also becomes the test's
// name, so it has to be unique and made of letters, digits or underscores.
struct DropCase {
    const char* name;
    Picture colours;
    Picture chips;
    Cell from;
    Cell to;
    bool accepted;
};

// The case's name in the test list and in failure messages.
void PrintTo(const DropCase& c, std::ostream* os)
{
    *os << c.name;
}

class Drop : public ::testing::TestWithParam<DropCase> {};

TEST_P(Drop, FollowsTheTargetRuleAndTheLinkedTest)
{
    const DropCase& c = GetParam();
    Board board = BoardOf(c.colours, c.chips);
    const Picture before = ChipPicture(board);
    const ReleaseResult result = Drag(board, c.from, c.to);
    EXPECT_EQ(result.moved, c.accepted);
    EXPECT_EQ(board.Steps, c.accepted ? 1 : 0);
    // A refused drop must leave the picture as it was, with the chip back on its origin; an
    // accepted one changes just two cells.
    Picture after = before;
    if (c.accepted) {
        after[static_cast<std::size_t>(c.from.row)][static_cast<std::size_t>(c.from.col)] = '.';
        after[static_cast<std::size_t>(c.to.row)][static_cast<std::size_t>(c.to.col)] = 'o';
    }
    EXPECT_EQ(ChipPicture(board), after);
}

// "Own colour" is the colour of the cell the chip leaves. FarDownLeft goes from (1, 4) to (4, 1),
// both colour 1, and is accepted; FarDiagonalOtherColour is the same drag with colour 3 at the
// target and is refused. Chips that touch by a side or a corner are linked, and the chain must
// stay whole: in Split, moving (2, 2) to (1, 1) cuts off (2, 3) and (2, 4). One row down or
// sideways on the bottom row another colour will do, one row up it will not.
INSTANTIATE_TEST_SUITE_P(
    Cases, Drop,
    ::testing::Values(
        // Along the row onto its own colour, far away, beside another chip.
        DropCase{"FarOwnColourLine",
                 {"2222222", "1111112", "1111112"},
                 {".......", "o.....o", "oooooo."},
                 {1, 0},
                 {1, 5},
                 true},
        // Own colour on the column, but the cell touches no other chip: no candidate.
        DropCase{"LineCellTouchingNoChip",
                 {"1222", "2222", "2222", "1222"},
                 {"....", "....", "....", "ooo."},
                 {3, 0},
                 {0, 0},
                 false},
        // A legal target that splits the chain.
        DropCase{"Split", {"11111", "11111", "11111"}, {".....", ".....", "ooooo"}, {2, 2}, {1, 1}, false},
        // A legal target that leaves the end chip alone.
        DropCase{"OneChipIsolated",
                 {"111111", "111111", "111111"},
                 {"......", "......", "ooo..."},
                 {2, 1},
                 {2, 3},
                 false},
        // One row down onto another colour, beside another chip.
        DropCase{"DownOtherColour", {"1111", "1111", "1112"}, {"....", "..o.", ".oo."}, {1, 2}, {2, 3}, true},
        DropCase{"UpOtherColour", {"1211", "1111", "1111"}, {"....", ".oo.", "..o."}, {1, 2}, {0, 1}, false},
        // Sideways along the bottom row onto any colour.
        DropCase{"BottomSlide", {"1111", "1111", "1121"}, {"....", ".o..", ".o.."}, {2, 1}, {2, 2}, true},
        DropCase{"OwnCell", {"1111", "1111", "1111"}, {"....", ".o..", ".o.."}, {2, 1}, {2, 1}, false},
        // Three rows along a diagonal onto its own colour, out of reach of the one-row steps.
        DropCase{"FarDownLeft",
                 {"22222", "22221", "22222", "22222", "21222"},
                 {".....", "....o", "....o", "....o", "..ooo"},
                 {1, 4},
                 {4, 1},
                 true},
        DropCase{"FarUpRight",
                 {"22222", "22212", "22222", "22222", "12222"},
                 {".....", ".....", "...o.", "...o.", "ooo.."},
                 {4, 0},
                 {1, 3},
                 true},
        DropCase{"FarDownRight",
                 {"22222", "12222", "22222", "22222", "22212"},
                 {".....", "o....", "o....", "o....", "ooo.."},
                 {1, 0},
                 {4, 3},
                 true},
        DropCase{"FarDiagonalOtherColour",
                 {"22222", "22221", "22222", "22222", "23222"},
                 {".....", "....o", "....o", "....o", "..ooo"},
                 {1, 4},
                 {4, 1},
                 false}),
    [](const ::testing::TestParamInfo<DropCase>& info) { return std::string(info.param.name); });

TEST(Drop, UpOntoAnyColourWhileTheReplayStepsBack)
{
    Board board = BoardOf({"1211", "1111", "1111"}, {"....", ".oo.", "..o."});
    // The board and the drop are those of UpOtherColour, which is refused. Here UpMoveColorFree is
    // -1 through hover, press and drag and becomes 1 before the release, and the same drop onto
    // colour 2 is accepted.
    board.UpMoveColorFree = -1;
    board.Pic1MMoveSh0(1, 2);
    board.Pic1MDown1(1, 2);
    board.Pic1MMoveB1Sh0(1, 2);
    board.UpMoveColorFree = 1;
    EXPECT_TRUE(board.Pic1MUp1(0, 1).moved);
    // An entry holds the cell left, the cell reached and the chip: 1 * 4 + 2 = 6, then 1, by chip
    // 2.
    EXPECT_EQ(board.Log.at(1), (LoggedMove{6, 1, 2}));
}

TEST(Drop, RightButtonNeitherPicksNorDrops)
{
    Board board = BoardOf({"1111", "1111", "1111"}, {"....", ".o..", ".o.."});
    const double x = test::Centre(board, 2), y = test::Centre(board, 1);
    board.PressBoard(RightButton, 0, test::Centre(board, 1), y);
    EXPECT_EQ(board.PressActive, 0);
    EXPECT_EQ(board.OriginCell, -1);
    board.PressBoard(LeftButton, 0, test::Centre(board, 1), y);
    // The target would be legal for the left button, so the button alone stops this drop. The
    // clock is still asked for, as no move has been made yet.
    const ReleaseResult right = board.ReleaseBoard(RightButton, 0, x, y);
    EXPECT_FALSE(right.moved);
    EXPECT_FALSE(right.disableReplay);
    EXPECT_TRUE(right.startClock);
    EXPECT_EQ(board.Steps, 0);
}

TEST(Drop, ShiftedPressPicksNothing)
{
    Board board = BoardOf({"1111", "1111", "1111"}, {"....", ".o..", ".o.."});
    // With Shift added, Ctrl does not take the chip off either, so the picture stays the same.
    EXPECT_FALSE(Drag(board, {1, 1}, {1, 2}, CtrlKey | ShiftKey).moved);
    EXPECT_EQ(ChipPicture(board), (Picture{"....", ".o..", ".o.."}));
}

TEST(Drop, CountsLogsAndRestartsTheClockUntilTheFirstMove)
{
    Board board = BoardOf({"1111", "1111", "1111", "1111"}, {"....", "....", ".o..", ".o.."});
    EXPECT_TRUE(Drag(board, {2, 1}, {2, 1}).startClock);
    // The release that makes the first move still asks for a clock start, so time counts from that
    // move; the one after the second move no longer does.
    EXPECT_TRUE(Drag(board, {2, 1}, {2, 2}).startClock);
    const ReleaseResult second = Drag(board, {2, 2}, {2, 0});
    EXPECT_TRUE(second.moved);
    EXPECT_FALSE(second.startClock);
    EXPECT_EQ(board.Steps, 2);
    EXPECT_EQ(board.LoggedSteps, 2);
    EXPECT_EQ(board.Log.at(1), (LoggedMove{9, 10, 1}));
    EXPECT_EQ(board.Log.at(2), (LoggedMove{10, 8, 1}));
    EXPECT_EQ(board.view(8).caption, 1);
}

TEST(Drop, LogHoldsMoreThanAThousandSteps)
{
    Board board = BoardOf({"1111", "1111", "1111"}, {"....", ".o..", ".o.."});
    // Odd steps go from cell 5 to 6 and even ones back, so step 1001 is logged as 5 to 6. The loop
    // stops at the first refusal, because later drags would start from the wrong cell.
    for (int step = 1; step <= 1002; ++step)
        ASSERT_TRUE(Drag(board, {1, step % 2 == 1 ? 1 : 2}, {1, step % 2 == 1 ? 2 : 1}).moved) << step;
    EXPECT_EQ(board.Steps, 1002);
    EXPECT_EQ(board.LoggedSteps, 1002);
    EXPECT_EQ(board.Log.at(1001), (LoggedMove{5, 6, 1}));
}

TEST(GameOver, AMoveIntoTheTopRowOrAnIdleReleaseWithAChipThere)
{
    Board board = BoardOf({"1111", "1111", "1111"}, {"....", ".oo.", "...."});
    const ReleaseResult up = Drag(board, {1, 1}, {0, 1});
    EXPECT_TRUE(up.moved);
    EXPECT_TRUE(up.gameOver);
    // No press came before this release: gameOver follows from the chip still standing at (0, 1),
    // not from a move having taken place.
    const ReleaseResult idle =
        board.ReleaseBoard(LeftButton, 0, test::Centre(board, 3), test::Centre(board, 2));
    EXPECT_FALSE(idle.moved);
    EXPECT_TRUE(idle.gameOver);
    EXPECT_TRUE(Drag(board, {1, 2}, {1, 2}).gameOver);
}

// The top row is looked at across its whole width.
class GameOverInColumn : public ::testing::TestWithParam<int> {};

TEST_P(GameOverInColumn, EndsTheGame)
{
    const int col = GetParam();
    // The second chip keeps the drop legal and the chain whole, as it touches the target by a
    // corner; column 0 has no left neighbour and takes the right one.
    const int neighbour = col == 0 ? 1 : col - 1;
    Picture chips{".....", ".....", "....."};
    chips[1][static_cast<std::size_t>(col)] = 'o';
    chips[1][static_cast<std::size_t>(neighbour)] = 'o';
    Board board = BoardOf({"11111", "11111", "11111"}, chips);
    const ReleaseResult up = Drag(board, {1, col}, {0, col});
    EXPECT_TRUE(up.moved);
    EXPECT_TRUE(up.gameOver);
}

INSTANTIATE_TEST_SUITE_P(FirstMiddleLast, GameOverInColumn, ::testing::Values(0, 2, 4),
                         [](const auto& info) { return "Column" + std::to_string(info.param); });

TEST(Pointer, HalfEvenRoundingThenWholeCells)
{
    Board board = BoardOf({"1111", "1111", "1111"}, {"....", "....", "oooo"});
    const int w = board.cellSize(); // 1875 for four columns
    ASSERT_EQ(w, 1875);
    // Halves go to the even number, and dividing by 1875 then gives the cell. Rounding halves up
    // would put 1874.5 in column 1; cutting them off would put 3749.5 there.
    EXPECT_EQ(board.PointerCell(w - 0.5, 0, false)->col, 0);     // 1874.5 -> 1874
    EXPECT_EQ(board.PointerCell(w - 0.4, 0, false)->col, 1);     // 1874.6 -> 1875
    EXPECT_EQ(board.PointerCell(2 * w - 0.5, 0, false)->col, 2); // 3749.5 -> 3750
    EXPECT_EQ(board.PointerCell(0, w - 0.5, false)->row, 0);
}

TEST(Pointer, MoveAndReleaseClampedPressNot)
{
    Board board = BoardOf({"1111", "1111", "1111"}, {"....", "....", ".oo."});
    // Without clamping, a point off the board gives no cell: 7510 is past 4 * 1875 = 7500. With
    // it, the nearest edge cell is taken.
    EXPECT_FALSE(board.PointerCell(4 * board.cellSize() + 10, 10, false));
    EXPECT_FALSE(board.PointerCell(10, 3 * board.cellSize() + 10, false));
    const std::optional<Cell> clamped = board.PointerCell(99999, -500, true);
    ASSERT_TRUE(clamped);
    EXPECT_EQ(clamped->col, 3);
    EXPECT_EQ(clamped->row, 0);

    // A release past the last column drops on the last column.
    board.PressBoard(LeftButton, 0, test::Centre(board, 1), test::Centre(board, 2));
    EXPECT_TRUE(board.ReleaseBoard(LeftButton, 0, 99999, test::Centre(board, 2)).moved);
    EXPECT_TRUE(board.view(board.index(2, 3)).circle);
}

TEST(Hover, TheNumberUnderThePointerHides)
{
    Board board = BoardOf({"1111", "1111", "1111"}, {"....", ".o..", ".o.."});
    const int chip = board.index(1, 1);
    board.MoveBoard(0, 0, test::Centre(board, 1), test::Centre(board, 1));
    EXPECT_EQ(board.HoverCell, chip);
    EXPECT_FALSE(board.view(chip).label);
    EXPECT_TRUE(board.view(chip).circle);
    board.SurfaceMove(0);
    EXPECT_TRUE(board.view(chip).label);
    EXPECT_EQ(board.HoverCell, -1);
    board.LabelMove(chip, 0);
    EXPECT_FALSE(board.view(chip).label);
    // Going straight on to another number shows the previous one again, with no SurfaceMove in
    // between.
    board.LabelMove(board.index(2, 1), 0);
    EXPECT_TRUE(board.view(chip).label);
}

TEST(Drag, ThePickedChipFollowsOverEmptyCellsOnly)
{
    Board board = BoardOf({"1111", "1111", "1111"}, {"....", ".o..", ".o.."});
    board.PressBoard(LeftButton, 0, test::Centre(board, 1), test::Centre(board, 1));
    // The dragged chip is drawn in the pointer's cell even where it could not be dropped, as at
    // (0, 3), which touches no chip. Over the occupied (2, 1) it is drawn nowhere, and a release
    // there sends it back to (1, 1).
    board.MoveBoard(LeftButton, 0, test::Centre(board, 3), test::Centre(board, 0));
    EXPECT_EQ(ChipPicture(board), (Picture{"...o", "....", ".o.."}));
    board.MoveBoard(LeftButton, 0, test::Centre(board, 1), test::Centre(board, 2));
    EXPECT_EQ(ChipPicture(board), (Picture{"....", "....", ".o.."}));
    board.ReleaseBoard(LeftButton, 0, test::Centre(board, 1), test::Centre(board, 2));
    EXPECT_EQ(ChipPicture(board), (Picture{"....", ".o..", ".o.."}));
}

} // namespace
} // namespace chipchain

namespace chipchain {
namespace {

TEST(LabelForwarding, APressOnANumberPicksItsChipAndItsReleaseDropsThere)
{
    Board board = test::BoardOf({"1111", "1111", "1111"}, {"....", ".o..", ".o.."});
    const int chip = board.index(1, 1);
    board.LabelDown(chip, LeftButton, 0);
    EXPECT_FALSE(board.view(chip).label);
    EXPECT_EQ(board.OriginCell, chip);
    EXPECT_EQ(board.PressActive, 1);
    // A right-button release on a number reports disableReplay, which ReleaseBoard does not do for
    // that button. The left release after it brings the number back without counting a step.
    const ReleaseResult result = board.LabelUp(chip, RightButton, 0);
    EXPECT_TRUE(result.disableReplay); // whatever the button
    EXPECT_FALSE(result.moved);
    board.LabelUp(chip, LeftButton, 0);
    EXPECT_TRUE(board.view(chip).label);
    EXPECT_EQ(board.Steps, 0);
}

} // namespace
} // namespace chipchain
