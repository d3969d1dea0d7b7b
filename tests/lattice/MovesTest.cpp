/*
 * Plays moves on small boards whose steps and prohibited nozzles are set by hand, and checks which
 * nozzles are marked afterwards. A game starts with an initial nozzle, marked directly, drawn at
 * random or picked by a click; after that a click counts only on a marked nozzle. Taking one
 * records the move and marks the free nozzles its step reaches, and when there are none the
 * game-over hook runs. The last test goes through a session to check that a played game can be put
 * back to its start.
 */
#include "lattice/model/LatticeGame.h"
#include "lattice/model/LatticeSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>

namespace lattice {
namespace {

// A size-4 board with every step the same, some nozzles prohibited.
struct CraftedBoard {
    explicit CraftedBoard(int step, std::vector<LatticePos> prohibited = {})
        : game(Build(step, prohibited), 0)
    {
        // The hook keeps the address of this object, so a CraftedBoard must stay where it was
        // built and not be copied or moved.
        game.setGameOverHook([this] { ++gameOvers; });
    }
    static LatticeBoard Build(int step, const std::vector<LatticePos>& prohibited)
    {
        // Prohibited nozzles are handed over as point indices, but the tests name positions. A
        // first board without any serves to look the indices up; its numbering holds for the
        // second, which has the same size.
        const LatticeBoard plain = BuildSavedBoard(4, std::vector<int>(113, step), {});
        std::vector<int> indices;
        for (const LatticePos& p : prohibited)
            indices.push_back(plain.cellGrid().at(p.column, p.row).index);
        return BuildSavedBoard(4, std::vector<int>(113, step), indices);
    }
    int at(int column, int row) const { return game.board().cellGrid().at(column, row).index; }
    std::set<LatticePos, bool (*)(const LatticePos&, const LatticePos&)> marked() const
    {
        // The set orders by a function pointer, which has to be given here: a set of this type
        // built without it would call a null pointer on comparing.
        std::set<LatticePos, bool (*)(const LatticePos&, const LatticePos&)> out(
            [](const LatticePos& a, const LatticePos& b) {
                return std::pair(a.column, a.row) < std::pair(b.column, b.row);
            });
        for (int i = 1; i <= game.board().pointCount(); ++i)
            if (game.state(i).markShown)
                out.insert(game.board().cellXY(i));
        return out;
    }
    // Marks (c, r) as the initial nozzle and takes it.
    void takeFirst(int column, int row)
    {
        // Without the mark the click would be ignored, as only marked nozzles can be taken.
        game.markInitial(at(column, row));
        game.click({column, row}, false);
    }
    LatticeGame game;
    int gameOvers = 0;
};

// Uses the same order as marked(), so expected targets can be listed in any order and still
// compare equal.
std::vector<LatticePos> Sorted(std::vector<LatticePos> v)
{
    std::sort(v.begin(), v.end(), [](const LatticePos& a, const LatticePos& b) {
        return std::pair(a.column, a.row) < std::pair(b.column, b.row);
    });
    return v;
}

std::vector<LatticePos> Marked(const CraftedBoard& b)
{
    auto m = b.marked();
    return {m.begin(), m.end()};
}

struct StepCase {
    const char* name;
    int step;
    std::vector<LatticePos> targets;
};

void PrintTo(const StepCase& c, std::ostream* os)
{
    *os << c.name;
}

class Targets : public ::testing::TestWithParam<StepCase> {};

TEST_P(Targets, MarkedExactlyTheStepLengthAway)
{
    CraftedBoard b(GetParam().step);
    b.takeFirst(0, 0);
    EXPECT_EQ(Marked(b), Sorted(GetParam().targets));
    EXPECT_EQ(b.gameOvers, 0);
    EXPECT_EQ(b.game.moveCount(), 1);
    EXPECT_EQ(b.game.state(b.at(0, 0)).caption, "1");
    EXPECT_TRUE(b.game.state(b.at(0, 0)).labelShown);
    EXPECT_EQ(b.game.state(b.at(0, 0)).colour, AttemptColour[0]);
}

// Step s leads s + 1 nozzles away in six directions. Along a row that is 2(s + 1) columns, since
// gaps count; on a diagonal it is s + 1 columns and s + 1 rows. Step 1 from (0, 0) thus reaches
// (4, 0) and (2, 2).
INSTANTIATE_TEST_SUITE_P(
    Steps, Targets,
    ::testing::Values(StepCase{"StepZero", 0, {{2, 0}, {-2, 0}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}}},
                      StepCase{"StepOne", 1, {{4, 0}, {-4, 0}, {2, 2}, {-2, 2}, {2, -2}, {-2, -2}}},
                      StepCase{"StepTwo", 2, {{6, 0}, {-6, 0}, {3, 3}, {-3, 3}, {3, -3}, {-3, -3}}}),
    [](const auto& info) { return info.param.name; });

TEST(Moves, OffBoardProhibitedAndTakenTargetsStayUnmarked)
{
    // From the right corner (8, 0) with step 0: (10, 0), (9, 1), (9, -1) lie off the board,
    // (6, 0) is prohibited, (7, -1) was taken before.
    CraftedBoard b(0, {{6, 0}});
    // This move has to come first: with step 0 from (7, -1) it marks (8, 0), one column right and
    // one row down, so that the next click can take the corner.
    b.takeFirst(7, -1);
    b.game.click({8, 0}, false);
    EXPECT_EQ(b.game.moveCount(), 2);
    // The first move also marked (5, -1) and (6, -2). Their absence here shows that a move clears
    // the marks of the one before.
    EXPECT_EQ(Marked(b), (std::vector<LatticePos>{{7, 1}}));
    EXPECT_EQ(b.gameOvers, 0);
}

TEST(Moves, NoTargetCallsGameOverOnce)
{
    // Step 2 from (0, -4) on the top rim: of its six targets only (3, -1) and (-3, -1) lie on the
    // board, and both are prohibited.
    CraftedBoard b(2, {{3, -1}, {-3, -1}});
    b.takeFirst(0, -4);
    EXPECT_EQ(b.gameOvers, 1);
    EXPECT_TRUE(Marked(b).empty());
    // Over: clicks change nothing.
    b.game.click({3, -1}, false);
    EXPECT_EQ(b.game.moveCount(), 1);
    EXPECT_EQ(b.gameOvers, 1);
}

TEST(Moves, ClicksOnUnmarkedOrGapPointsDoNothing)
{
    CraftedBoard b(0);
    b.game.markInitial(b.at(0, 0));
    b.game.click({2, 0}, false);  // a nozzle, not marked
    b.game.click({1, 0}, false);  // a gap point
    b.game.click({20, 0}, false); // no point
    EXPECT_EQ(b.game.moveCount(), 0);
    EXPECT_EQ(Marked(b), (std::vector<LatticePos>{{0, 0}}));
}

TEST(Moves, WishedInitialPicksAFreeNozzleFirst)
{
    CraftedBoard b(0, {{0, 0}});
    b.game.awaitInitialPick(0);
    b.game.click({0, 0}, false); // prohibited
    b.game.click({1, 0}, false); // a gap point
    EXPECT_TRUE(Marked(b).empty());
    // The first click on a free nozzle only picks and marks it; a second click on the same nozzle
    // makes move 1.
    b.game.click({2, 0}, false);
    EXPECT_EQ(b.game.initialCell(), b.at(2, 0));
    EXPECT_EQ(b.game.moveCount(), 0);
    b.game.click({2, 0}, false);
    EXPECT_EQ(b.game.moveCount(), 1);
}

TEST(Moves, DifferentColoursTakeTheStepColour)
{
    CraftedBoard b(1);
    b.game.markInitial(b.at(0, 0));
    // The flag chooses the colour of this move: true takes it from the nozzle's step, here 1, and
    // false from the attempt the game was built for.
    b.game.click({0, 0}, true);
    EXPECT_EQ(b.game.state(b.at(0, 0)).colour, StepColor[1]);
    LatticeGame max(CraftedBoard::Build(1, {}), 1);
    max.markInitial(max.board().cellGrid().at(0, 0).index);
    max.click({0, 0}, false);
    EXPECT_EQ(max.state(max.board().cellGrid().at(0, 0).index).colour, AttemptColour[1]);
    EXPECT_EQ(max.moves(1).size(), 1u);
    EXPECT_TRUE(max.moves(0).empty());
}

TEST(InitialDraw, NeverRowNNorColumnTwoN)
{
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        CraftedBoard b(0);
        shell::SeededRandom random(seed);
        b.game.chooseRandomInitial(random);
        const LatticePos pos = b.game.board().cellXY(b.game.initialCell());
        EXPECT_LT(pos.column, 8);
        EXPECT_LT(pos.row, 4);
        EXPECT_TRUE(b.game.state(b.game.initialCell()).markShown);
    }
}

TEST(InitialDraw, DrawsColumnThenRowAndDrawsAgainOffTheBoard)
{
    // Columns are drawn from -8 to 7 and rows from -4 to 3. Fractions near 1 give (7, 3), whose
    // ring is (7 + 3) / 2 = 5 and so beyond 4; the two halves give the middle, (0, 0).
    CraftedBoard b(0);
    // (7, 3) lies off the board; (0, 0) is taken.
    shell::FixedRandom random({0.99999, 0.99999, 0.5, 0.5});
    b.game.chooseRandomInitial(random);
    EXPECT_EQ(b.game.initialCell(), b.at(0, 0));
    EXPECT_FALSE(b.game.awaitingInitialPick());
}

TEST(InitialDraw, RedrawsUntilTheOneFreeDrawableNozzle)
{
    // Every nozzle that can be drawn is prohibited but (0, 0).
    std::vector<LatticePos> blocked;
    // The loops cover just the 16 columns and 8 rows that can be drawn; an even sum of column and
    // row means a nozzle, and ring 4 is the rim. Row 4 and (8, 0) stay free but are out of reach,
    // so a single pair out of 128 is left to succeed.
    for (int row = -4; row < 4; ++row)
        for (int column = -8; column < 8; ++column)
            if ((column + row) % 2 == 0 && RingNumber(column, row) <= 4 && !(column == 0 && row == 0))
                blocked.push_back({column, row});
    CraftedBoard b(0, blocked);
    shell::SeededRandom random(7);
    b.game.chooseRandomInitial(random);
    EXPECT_EQ(b.game.initialCell(), b.at(0, 0));
}

TEST(InitialDraw, NoFreeDrawableNozzleLeavesThePickToThePlayer)
{
    std::vector<LatticePos> blocked;
    for (int row = -4; row < 4; ++row)
        for (int column = -8; column < 8; ++column)
            if ((column + row) % 2 == 0 && RingNumber(column, row) <= 4)
                blocked.push_back({column, row});
    CraftedBoard b(0, blocked);
    shell::SeededRandom random(7);
    // No draw can succeed here, so the call must notice that and return instead of drawing on.
    // Initial cell 0 means that none is chosen.
    b.game.chooseRandomInitial(random);
    EXPECT_EQ(b.game.initialCell(), 0);
    EXPECT_TRUE(b.game.awaitingInitialPick());
    // Row 4 is never drawn, but the player may pick there.
    b.game.click({0, 4}, false);
    EXPECT_EQ(b.game.initialCell(), b.at(0, 4));
}

TEST(OriginalPosition, AfterThreeMovesAndAgain)
{
    LatticeSession session;
    shell::FixedRandom random({0.5, 0.4, 0.6, 0.3});
    session.options.prohibited.choose(1);
    session.newGame("ABC123", random);
    // The reference is used again after originalPosition(), so the test relies on the game being
    // reset in place.
    LatticeGame& game = session.game();
    const int initial = game.initialCell();
    ASSERT_NE(initial, 0);
    // Three moves, each on the first marked nozzle.
    for (int move = 0; move < 3; ++move) {
        for (int i = 1; i <= game.board().pointCount(); ++i)
            if (game.state(i).markShown) {
                game.click(game.board().cellXY(i), false);
                break;
            }
    }
    ASSERT_EQ(game.moveCount(), 3);
    // Empties the list of changes left by the moves, so that what is found in it later comes from
    // the reset alone.
    game.takeChanged();
    session.originalPosition();
    EXPECT_EQ(game.moveCount(), 0);
    EXPECT_TRUE(game.moves(0).empty());
    for (int i = 1; i <= game.board().pointCount(); ++i) {
        EXPECT_EQ(game.state(i).markShown, i == initial);
        EXPECT_FALSE(game.state(i).labelShown);
        EXPECT_EQ(game.state(i).discShown, game.board().point(i).prohibited);
        EXPECT_EQ(game.state(i).markerShown, game.board().point(i).nozzle);
    }
    EXPECT_FALSE(game.takeChanged().empty());
    session.originalPosition();
    for (int i = 1; i <= game.board().pointCount(); ++i) {
        EXPECT_EQ(game.state(i).markShown, i == initial);
        EXPECT_FALSE(game.state(i).labelShown);
    }
    EXPECT_EQ(game.moveCount(), 0);
    // The next move is move 1 on the initial nozzle.
    game.click(game.board().cellXY(initial), false);
    EXPECT_EQ(game.state(initial).caption, "1");
}

} // namespace
} // namespace lattice
