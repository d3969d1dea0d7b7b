/*
 * Tests the play of a hop maze game: which clicks count as hops, what a hop changes, and what
 * happens on a win. A hop is allowed to a marked piece other than the current one; it moves the
 * current piece, adds to the count and the move list, and marks the pieces reachable next. Shapes
 * and label blinking are display state that follows the hops. The hit tests at the end turn board
 * coordinates into piece numbers, the step that comes before a hop when the board is clicked.
 */
#include "BoardFixture.h"
#include "hopmaze/model/BoardGeometry.h"

#include <gtest/gtest.h>
#include <ostream>

namespace hopmaze::test {
namespace {

// The unshuffled 7 x 7 board started in column 4: the start piece 46 on (7, 4) reaches 45 and 47
// beside it and the number 4 of rows 5 and 6 (32 and 39).
class HopHandler : public ::testing::Test {
protected:
    HopMaze game = BuiltGame(7, 7, 4);

    // Lists the marked pieces in ascending order. Entry 0 of PieceMark belongs to no piece, so the
    // loop starts at 1.
    std::vector<int> marked() const
    {
        std::vector<int> pieces;
        for (int k = 1; k <= game.board.PieceCount(); ++k)
            if (game.PieceMark[static_cast<std::size_t>(k)] == ReachableMark)
                pieces.push_back(k);
        return pieces;
    }
};

TEST_F(HopHandler, TheBuildMakesTheStartPieceCurrent)
{
    EXPECT_EQ(game.StartColumn, 4);
    EXPECT_EQ(game.CurrentPiece, 46);
    EXPECT_EQ(game.BlinkPiece, 46);
    EXPECT_EQ(game.MoveCount, 0);
    EXPECT_EQ(game.ScoreCaption(), "0");
    // The start piece is entry 0 of the list, so the list is one longer than MoveCount.
    EXPECT_EQ(game.MovesPlayed, (std::vector<int>{46}));
    EXPECT_EQ(marked(), (std::vector<int>{32, 39, 45, 46, 47}));
    // Prompt is on: the reachable pieces are rounded squares like the current one.
    EXPECT_EQ(game.Shape[46], RoundedSquareShape);
    EXPECT_EQ(game.Shape[39], RoundedSquareShape);
    EXPECT_EQ(game.Shape[1], CircleShape);
    EXPECT_TRUE(game.ClockRunning);
}

TEST_F(HopHandler, IgnoresWhatIsNotAHop)
{
    // 46 is the current piece and 1 is not marked. 0, 50 and -1 lie outside pieces 1 to 49, and
    // must be turned away before they are used as an index into the marks.
    for (const int p : {46, 1, 0, 50, -1})
        EXPECT_EQ(game.Hop(p), HopOutcome::Ignored) << "piece " << p;
    EXPECT_EQ(game.MoveCount, 0);

    ASSERT_EQ(game.Hop(39), HopOutcome::Hopped);
    EXPECT_EQ(game.MoveCount, 1);
    EXPECT_EQ(game.ScoreCaption(), "1");
    // The piece just reached is the blink piece: a second click on it counts nothing.
    EXPECT_EQ(game.Hop(39), HopOutcome::Ignored);
    EXPECT_EQ(game.MoveCount, 1);
    EXPECT_EQ(game.MovesPlayed, (std::vector<int>{46, 39}));
}

TEST_F(HopHandler, BlinkTogglesTheCurrentLabelUntilTheNextHop)
{
    game.BlinkTick();
    EXPECT_FALSE(game.LabelShown[46]);
    ASSERT_EQ(game.Hop(45), HopOutcome::Hopped);
    // The tick had hidden this label. The hop has to show it again, because later ticks toggle the
    // new current piece and would leave 46 blank.
    EXPECT_TRUE(game.LabelShown[46]);
    game.BlinkTick();
    EXPECT_FALSE(game.LabelShown[45]);
    game.BlinkTick();
    EXPECT_TRUE(game.LabelShown[45]);
}

TEST_F(HopHandler, ATopRowPieceWinsAndKeepsTheMarks)
{
    ASSERT_EQ(game.Hop(32), HopOutcome::Hopped); // (5, 4)
    ASSERT_EQ(game.Hop(18), HopOutcome::Hopped); // (3, 4), two rows up
    // Set by hand to give the game-over text a known time.
    game.ClockCaption = "0:01:07";
    // Copies, because Hop changes these vectors in place; the winning hop is the one that must
    // leave them alone.
    const std::vector<int> marksBefore = game.PieceMark;
    const std::vector<int> shapesBefore = game.Shape;
    ASSERT_EQ(game.Hop(4), HopOutcome::Won); // (1, 4)
    EXPECT_EQ(game.MoveCount, 3);
    EXPECT_EQ(game.PieceMark, marksBefore);
    EXPECT_EQ(game.Shape, shapesBefore);
    EXPECT_FALSE(game.ClockRunning);
    EXPECT_EQ(game.GameOverLines(), (std::vector<std::string>{" Score:  3", "  Time:  0:01:07"}));

    // The board stays live: another piece marked before the win still counts.
    EXPECT_EQ(game.Hop(25), HopOutcome::Hopped); // (4, 4)
    EXPECT_EQ(game.MoveCount, 4);
    EXPECT_FALSE(game.ClockRunning);
}

TEST_F(HopHandler, PromptOffKeepsCirclesButNotTheMarks)
{
    game.PromptOn = false;
    ASSERT_EQ(game.Hop(39), HopOutcome::Hopped);
    EXPECT_EQ(game.Shape[39], RoundedSquareShape);
    EXPECT_EQ(game.Shape[32], CircleShape);
    // Prompt affects only how reachable pieces are drawn. The mark decides whether a hop is
    // allowed, so 32 can be reached though it still looks like a plain circle.
    EXPECT_EQ(game.PieceMark[32], ReachableMark);
    EXPECT_EQ(game.Hop(32), HopOutcome::Hopped);
}

TEST_F(HopHandler, ASizeChoiceLeavesTheBuiltBoardItsSize)
{
    // The argument is a position in the list of sizes, not a size: 9 selects 16.
    game.ChooseRows(9);
    game.ChooseColumns(9);
    EXPECT_EQ(game.RowCount, 16);
    EXPECT_EQ(game.ColumnCount, 16);
    EXPECT_TRUE(game.Frozen);
    // Piece 50 would exist on a 16 x 16 board, but the built board still ends at 49.
    EXPECT_EQ(game.Hop(50), HopOutcome::Ignored);
    ASSERT_EQ(game.Hop(39), HopOutcome::Hopped);
    // 49 pieces and the unused entry 0: the size choice did not resize the marks.
    EXPECT_EQ(game.PieceMark.size(), 50u);
    EXPECT_EQ(game.CurrentGame().rows, 7);
}

TEST_F(HopHandler, TheHopCountNeverWraps)
{
    // The count is set directly to reach the limit without playing up to it. At the limit a valid
    // hop is ignored; one below it, the same hop is still accepted.
    game.MoveCount = MaxMoveCount;
    EXPECT_EQ(game.Hop(39), HopOutcome::Ignored);
    EXPECT_EQ(game.MoveCount, MaxMoveCount);
    game.MoveCount = MaxMoveCount - 1;
    EXPECT_EQ(game.Hop(39), HopOutcome::Hopped);
}

struct HitCase {
    const char* name;
    double x, y;
    // The piece expected under the point, or 0 when the click hits none.
    int piece;
};

// The case's name in the test list and in failure messages.
void PrintTo(const HitCase& c, std::ostream* os)
{
    *os << c.name;
}

// HopHandler already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class HitTest : public HopHandler, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitTest, FindsThePieceUnderAClickBesideItsLabel)
{
    const HitCase& c = GetParam();
    // The marks are passed in because they change the target area. A point 250 off centre both
    // ways is about 354 away, outside the radius of 262.5, so it misses a plain piece but hits a
    // marked one.
    EXPECT_EQ(PieceAt(game.board, game.PieceMark, c.x, c.y), c.piece);
}

// Centres at 462.5 + 615 (c - 1); a circle's radius is 262.5, its label covers 80..425 of it.
INSTANTIATE_TEST_SUITE_P(Clicks, HitTest,
                         ::testing::Values(HitCase{"LeftMargin", 150, 462.5, 0},
                                           HitCase{"TopMargin", 462.5, 150, 0},
                                           HitCase{"JustLeftOfTheFirstCircle", 199, 462.5, 0},
                                           HitCase{"FarLeftOfTheBoard", -500, 462.5, 0},
                                           HitCase{"CircleOutsideTheLabel", 662.5, 462.5, 1},
                                           HitCase{"CircleEdge", 462.5 + 262.5, 462.5, 1},
                                           HitCase{"PlainCornerMisses", 462.5 - 250, 462.5 - 250, 0},
                                           // (6, 4) is reachable, mark 5: its whole square counts.
                                           HitCase{"MarkedCornerCounts", 2307.5 + 250, 3537.5 + 250, 39},
                                           HitCase{"BelowTheLastRow", 2307.5, 4152.5 + 615, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HopHandler, AClickBesideALabelHops)
{
    // Column 4 has its centre at 462.5 + 3 x 615 = 2307.5 and row 6 at 462.5 + 5 x 615 = 3537.5,
    // which is piece 5 x 7 + 4 = 39. The corner counts because 39 is marked from the start.
    EXPECT_EQ(game.ClickBoard(2307.5 + 250, 3537.5 + 250), HopOutcome::Hopped);
    EXPECT_EQ(game.CurrentPiece, 39);
}

} // namespace
} // namespace hopmaze::test
