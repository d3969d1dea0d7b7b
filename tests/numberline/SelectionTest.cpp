/*
 * Checks how mouse clicks pick cells and turn into moves: first the hit test that maps a point in
 * twips to a cell index, then a game object driven by clicks and by hand-fed blink and clock
 * ticks. A first click selects, and a second one moves, deselects or is ignored, depending on
 * colour and alignment. Times are passed in, so nothing waits on a real clock. The free-cell tests
 * repeat this where an empty cell may be traded with a circle and the clock starts with the first
 * move instead of the first click.
 */
#include "GameFixture.h"

#include "numberline/model/HitTest.h"

#include <optional>

namespace numberline::test {
namespace {

struct HitCase {
    const char* name;
    double x, y;
    // Empty when the point belongs to no circle.
    std::optional<int> cell;
};

// GoogleTest finds this overload through the argument's namespace and prints the case name in
// failures instead of raw bytes.
void PrintTo(const HitCase& c, std::ostream* os)
{
    *os << c.name;
}

class HitTest : public ::testing::TestWithParam<HitCase> {};

TEST_P(HitTest, BandAndStrictDistance)
{
    EXPECT_EQ(HitCell(CellTemplate{}, GetParam().x, GetParam().y), GetParam().cell);
}

// Centres lie at 450 + 570 * column. A column's band starts at 216 + 570 * column, 36 twips inside
// its circle, so x = 785 still counts for column 0, and its distance of 335 from 450 misses the
// radius of 270. x = 786 is the first to reach cell 1. The distance must be below the radius: 5850
// is exactly 270 from 5580 and misses.
INSTANTIATE_TEST_SUITE_P(
    Clicks, HitTest,
    ::testing::Values(HitCase{"BeforeTheFirstBand", 215, 450, std::nullopt},
                      HitCase{"FirstBandStarts", 216, 450, 0},
                      HitCase{"RightEdgeOfTheLastCircle", 5850, 450 + 570 * 3, std::nullopt},
                      HitCase{"ColumnTenBeyondTheBoard", 5916, 450, std::nullopt},
                      HitCase{"LeftmostTwipsOfCircleOne", 180 + 570 + 35, 450, std::nullopt},
                      HitCase{"JustRightOfThem", 180 + 570 + 36, 450, 1},
                      HitCase{"CentreOfCell99", 5580, 5580, 99},
                      HitCase{"CornerBetweenCircles", 735, 735, std::nullopt},
                      HitCase{"AboveTheBoard", 450, 100, std::nullopt}),
    [](const auto& info) { return info.param.name; });

TEST_F(GameTest, CornersOfTheLongDiagonalSwapWhateverLiesBetween)
{
    build();
    // Cells trade only within one colour, so the far corner is given the colour of cell 0.
    game.board.cells[99].color = 1;
    click(0);
    EXPECT_EQ(game.SelectState, 1);
    EXPECT_TRUE(game.Timer1);
    click(99);
    EXPECT_EQ(cell(0).number, 10);
    EXPECT_EQ(cell(99).number, 1);
    // One swap is one step, booked under the colour; Label4[0] shows it too.
    EXPECT_EQ(game.StepCount[1], 1);
    EXPECT_EQ(game.Label4[1], "1");
    EXPECT_EQ(game.Label4[0], "1");
    EXPECT_EQ(game.SelectState, 0);
    EXPECT_FALSE(game.Timer1);
}

TEST_F(GameTest, OtherColourKeepsTheFirstThenAnAlignedOneMoves)
{
    build();
    click(0);  // colour 1
    // Cell 20 stands in column 0 below cell 0, so its colour is the only reason to ignore it.
    click(20); // colour 2: ignored
    EXPECT_EQ(game.SelectState, 1);
    EXPECT_EQ(game.SelectedCell, 0);
    click(13); // colour 1, not aligned with 0: ignored
    EXPECT_EQ(game.SelectState, 1);
    click(11); // colour 1 on the diagonal
    EXPECT_EQ(cell(0).number, 2);
    EXPECT_EQ(cell(11).number, 1);
}

TEST_F(GameTest, FirstCountedClickStartsTheClock)
{
    build();
    game.ClockTick(At(10, 0, 5));
    EXPECT_EQ(game.Label5, " 0:00:00");
    click(0, At(10, 0, 0));
    click(0, At(10, 0, 1)); // deselects; the clock goes on from the first click
    EXPECT_EQ(game.SelectState, 0);
    // The deselecting click is not counted.
    EXPECT_EQ(game.ClickCount, 1);
    game.ClockTick(At(11, 2, 3));
    EXPECT_EQ(game.Label5, " 1:02:03");
    // Whole days drop out of the display: 25 hours and 5 seconds show as 1:00:05.
    game.ClockTick(shell::DateTime::FromSeconds(At(10, 0, 0).seconds() + 25 * 3600 + 5));
    EXPECT_EQ(game.Label5, " 1:00:05");
}

TEST_F(GameTest, BlinkedOffNumberTakesNoFrameClick)
{
    build();
    click(0);
    game.BlinkTick();
    EXPECT_FALSE(game.LabelShown(0));
    // The point is the centre of cell 0, whose number is blinked off at this moment; after the
    // next tick the same click deselects.
    game.FrameMouseUp(MouseButton::Left, 450, 450, At(10, 0, 1));
    EXPECT_EQ(game.SelectState, 1); // nothing happened
    game.BlinkTick();
    game.FrameMouseUp(MouseButton::Left, 450, 450, At(10, 0, 2));
    EXPECT_EQ(game.SelectState, 0);
    EXPECT_TRUE(game.LabelShown(0));
}

TEST_F(GameTest, RightButtonTogglesTheOtherColours)
{
    build();
    game.FrameMouseUp(MouseButton::Right, 450, 450, At(10, 0, 0)); // cell 0, colour 1
    EXPECT_TRUE(cell(5).shown);
    EXPECT_FALSE(cell(25).shown);
    EXPECT_FALSE(game.LabelShown(25));
    // A hidden colour's spot takes no left click in sorvane.
    game.FrameMouseUp(MouseButton::Left, 450 + 570 * 5, 450 + 570 * 2, At(10, 0, 1));
    EXPECT_EQ(game.SelectState, 0);
    // The middle button toggles like the right one, here through the number's label, and brings
    // the other colours back.
    game.LabelMouseUp(5, MouseButton::Middle, At(10, 0, 2));
    EXPECT_TRUE(cell(25).shown);
}

TEST_F(GameTest, FiltersShowOneColourOrAllAndShowAllEndsTheSelection)
{
    build();
    click(30);
    game.BlinkTick();
    game.FilterClick(3);
    EXPECT_TRUE(cell(45).shown);
    EXPECT_FALSE(cell(5).shown);
    // A single-colour filter leaves the selection alone; only the show-all filter below ends it.
    EXPECT_EQ(game.SelectState, 1);
    EXPECT_EQ(game.ScoreColor, 3);
    game.FilterClick(0);
    EXPECT_TRUE(cell(5).shown);
    EXPECT_EQ(game.SelectState, 0);
    EXPECT_FALSE(game.Timer1);
    EXPECT_TRUE(game.LabelShown(30)); // the number stays shown
}

TEST_F(GameTest, HiddenCompletedCircleIsDrawnSmallWhenItsColourIsScoredShown)
{
    build();
    game.FilterClick(2);
    game.CheckLine(4); // colour 4 hidden: reset to full size, not drawn small
    EXPECT_DOUBLE_EQ(cell(60).circle.width, 540);
    game.FilterClick(4);
    // The colour is now shown while it is scored, so its completed circle shrinks to 540 * 0.7 =
    // 378.
    EXPECT_DOUBLE_EQ(cell(60).circle.width, 378);
}

TEST_F(GameTest, TooltipIsCaptionTwoBlanksAndTag)
{
    build();
    // Number 7, two blanks, then the colour 3, negative while the cell is completed.
    EXPECT_EQ(game.Tooltip(46), "7  -3");
    game.board.cells[46].completed = false;
    EXPECT_EQ(game.Tooltip(46), "7  3");
}

TEST_F(GameTest, StopTimersLeavesTheNumberShownAndTheSelection)
{
    build();
    click(0);
    game.BlinkTick();
    game.StopTimers();
    // The number was blinked off when the timers stopped, so it has to be put back; otherwise it
    // would stay invisible.
    EXPECT_TRUE(game.LabelShown(0));
    EXPECT_FALSE(game.Timer1);
    EXPECT_FALSE(game.Timer2);
    EXPECT_EQ(game.SelectState, 1);
}

TEST_F(GameTest, NewBoardEndsABlinkingSelection)
{
    build();
    click(0);
    game.BlinkTick();
    // A second build on the same game must clear the selection, the blinking and the click count
    // left by the first.
    build(IdentityDealOrder());
    EXPECT_FALSE(game.Timer1);
    EXPECT_EQ(game.SelectState, 0);
    EXPECT_TRUE(game.LabelShown(0));
    EXPECT_EQ(game.ClickCount, 0);
}

TEST_F(FreeGameTest, CircleAndFreeCellOnADiagonalTrade)
{
    build();
    // A move that leaves the board at its minimum ends the game and stops the clock, which would
    // spoil the Timer2 check below.
    raiseAboveMinimum();
    game.FilterClick(1);    // colour 1 and the free cells shown
    click(17, At(9, 0, 0)); // colour 1, number 8, row 1
    EXPECT_EQ(game.BlinkCaption, "8");
    game.BlinkTick();
    EXPECT_EQ(game.Caption(17), "");
    click(88, At(9, 0, 1)); // row 8, column 8: not on a line with row 1, column 7
    EXPECT_EQ(game.SelectState, 1);
    // Row plus column is 8 for both cells (1 + 7 and 8 + 0), which puts them on one rising
    // diagonal.
    click(80, At(9, 0, 3)); // row 8, column 0: on the rising diagonal
    EXPECT_EQ(game.SelectState, 0);
    EXPECT_EQ(cell(80).color, 1);
    EXPECT_EQ(cell(80).number, 8);
    EXPECT_TRUE(IsFreeCell(cell(17), Variant::FreeSorvane));
    EXPECT_EQ(game.Caption(17), "");
    EXPECT_EQ(game.StepCount[1], 1);
    EXPECT_EQ(game.Label4[0], "1");
    EXPECT_EQ(game.Label4[5], "");
    EXPECT_TRUE(game.Timer2);
    // The clock counts from the second click, which made the move, not from the selection at
    // 9:00:00.
    EXPECT_EQ(game.StartTime, At(9, 0, 3));
    EXPECT_TRUE(cell(80).shown);
    EXPECT_TRUE(cell(17).shown);
}

TEST_F(FreeGameTest, TwoFreeCellsJustEndTheSelection)
{
    build();
    click(80);
    game.BlinkTick();
    // A free cell has no number to blink, so a star appears in its place while it is selected.
    EXPECT_EQ(game.Caption(80), "*");
    EXPECT_EQ(game.BlinkCaption, "");
    click(85);
    EXPECT_EQ(game.SelectState, 0);
    EXPECT_EQ(game.Caption(80), "");
    EXPECT_EQ(game.StepTotal(), 0);
    EXPECT_FALSE(game.Timer2);
}

TEST_F(FreeGameTest, HiddenCircleIsSelectedWhereItStandsAndKeepsItsStateInATrade)
{
    build();
    game.FilterClick(2);                                         // colours 1, 3 and 4 hidden
    game.FrameMouseUp(MouseButton::Left, 450, 450, At(9, 0, 0)); // cell 0, colour 1, hidden
    EXPECT_EQ(game.SelectState, 1);
    click(80, At(9, 0, 1)); // a free cell in column 0
    EXPECT_EQ(cell(80).color, 1);
    // Being shown or hidden travels with the circle: cell 80 takes over the hidden state and cell
    // 0 the shown one.
    EXPECT_FALSE(cell(80).shown);
    EXPECT_TRUE(cell(0).shown);
    game.FilterClick(0);
    EXPECT_TRUE(cell(80).shown);
}

TEST_F(FreeGameTest, ClockRunsFromTheFirstMoveAndResumesAfterAStop)
{
    build();
    raiseAboveMinimum();
    click(0, At(9, 0, 0));
    EXPECT_FALSE(game.Timer2); // a click is no move
    click(80, At(9, 0, 5));
    game.ClockTick(At(9, 1, 5));
    EXPECT_EQ(game.Label5, " 0:01:00");
    game.StopTimers();
    click(1, At(9, 2, 0));
    click(81, At(9, 2, 1));
    EXPECT_TRUE(game.Timer2);
    // The next move restarts the display but keeps the first start time, so the stopped interval
    // counts as played.
    EXPECT_EQ(game.StartTime, At(9, 0, 5));
}

TEST_F(FreeGameTest, ClockStaysStoppedOnceTheGameHasEnded)
{
    build();
    click(0, At(9, 0, 0));
    click(80, At(9, 0, 5)); // the board stays at its minimum: the game ends
    const int showings = game.gameOverShowings;
    ASSERT_GT(showings, 0);
    ASSERT_FALSE(game.Timer2);
    // Lifts the board off its minimum, so the next move is counted without showing the panel
    // again. Even then the clock stays off.
    game.board.cells[15].number = 2; // row 1 no longer runs
    click(1, At(9, 1, 0));
    click(81, At(9, 1, 1));
    EXPECT_EQ(game.StepTotal(), 2);
    EXPECT_EQ(game.gameOverShowings, showings);
    EXPECT_FALSE(game.Timer2);
}

} // namespace
} // namespace numberline::test
