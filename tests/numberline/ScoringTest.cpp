#include "GameFixture.h"

#include "numberline/model/LineGroup.h"
#include "numberline/model/ScoringLines.h"

#include <algorithm>
#include <set>
#include <vector>

namespace numberline::test {
namespace {

struct GroupCase {
    const char* name;
    std::vector<int> numbers;
    bool completed;
};

void PrintTo(const GroupCase& c, std::ostream* os)
{
    *os << c.name;
}

class GroupTest : public ::testing::TestWithParam<GroupCase> {};

TEST_P(GroupTest, CompletesBySumPairOrRun)
{
    LineBuf buf;
    int cell = 0;
    for (const int n : GetParam().numbers)
        buf.add(cell++, n);
    EXPECT_EQ(GroupCompleted(buf), GetParam().completed);
}

INSTANTIATE_TEST_SUITE_P(
    Groups, GroupTest,
    ::testing::Values(GroupCase{"SumTen", {3, 7}, true}, GroupCase{"EqualPair", {5, 5}, true},
                      GroupCase{"EvenNoRun", {4, 6, 8}, false}, GroupCase{"RunOnceSorted", {6, 4, 5}, true},
                      GroupCase{"RepeatInRun", {2, 2, 3}, false}, GroupCase{"OneCircle", {10}, false},
                      GroupCase{"EqualPairNoTen", {4, 4}, true}, GroupCase{"EqualTriple", {4, 4, 4}, false},
                      GroupCase{"Empty", {}, false}),
    [](const auto& info) { return info.param.name; });

TEST(GroupSort, TakesTheCellsWithTheNumbers)
{
    LineBuf buf;
    buf.add(7, 6);
    buf.add(8, 4);
    buf.add(9, 5);
    ASSERT_TRUE(GroupCompleted(buf));
    EXPECT_EQ(buf.cells[0], 8);
    EXPECT_EQ(buf.cells[2], 7);
}

TEST(ScoringLines, RowsColumnsAndDiagonalsOfTwoOrMore)
{
    const auto& lines = ScoringLines();
    ASSERT_EQ(lines.size(), 54u);
    // The first falling diagonal from the left starts at the bottom: (8, 0), (9, 1).
    EXPECT_EQ(lines[20], (std::vector<int>{80, 91}));
    EXPECT_EQ(lines[28].size(), 10u); // the long falling diagonal
    EXPECT_EQ(lines[29], (std::vector<int>{1, 12, 23, 34, 45, 56, 67, 78, 89}));
    EXPECT_EQ(lines[37], (std::vector<int>{1, 10}));
    EXPECT_EQ(lines[45].size(), 10u); // the long rising diagonal
    EXPECT_EQ(lines[46], (std::vector<int>{19, 28, 37, 46, 55, 64, 73, 82, 91}));
    EXPECT_EQ(lines[53], (std::vector<int>{89, 98}));
    std::multiset<int> diagonalCells;
    for (std::size_t l = 20; l < 54; ++l) {
        EXPECT_GE(lines[l].size(), 2u);
        diagonalCells.insert(lines[l].begin(), lines[l].end());
    }
    EXPECT_EQ(diagonalCells.count(9), 1u); // only on its rising diagonal
    EXPECT_EQ(diagonalCells.count(90), 1u);
    EXPECT_EQ(diagonalCells.count(0), 1u); // only on its falling diagonal
    EXPECT_EQ(diagonalCells.count(99), 1u);
    EXPECT_EQ(diagonalCells.count(55), 2u);
}

TEST_F(GameTest, IdentityBoardIsAtItsMinimumWithEveryCircleSmall)
{
    build();
    for (int k = 0; k <= 5; ++k)
        EXPECT_EQ(game.Label2[static_cast<std::size_t>(k)], "0") << k;
    EXPECT_EQ(game.MinScore[0], 0);
    EXPECT_EQ(game.gameOverShowings, 0); // no move yet
    EXPECT_TRUE(game.Timer2);            // sorvane's clock display runs from the build
    const Cell& c = cell(47);
    EXPECT_TRUE(c.completed);
    EXPECT_EQ(c.tag(), -3);
    EXPECT_DOUBLE_EQ(c.circle.width, 378);
    EXPECT_DOUBLE_EQ(c.circle.left, 390 + 570 * 7 + 60 - 189);
    EXPECT_DOUBLE_EQ(c.label.width, 315 * 0.7);
    EXPECT_DOUBLE_EQ(c.label.top + c.label.height / 2, 390 + 570 * 4 + 60); // centred, no lift
    EXPECT_DOUBLE_EQ(c.fontSize, 12.6);
}

TEST_F(GameTest, ScoresWhatNoLineCompletesAndFindsTheMinimum)
{
    build();
    // Colour 1 only on cells 0 and 22 (3 and 7 on one diagonal) and on cell 57, which shares no
    // line with them.
    for (Cell& c : game.board.cells)
        c.color = c.color == 1 ? 2 : c.color;
    craft({{0, {1, 3}}, {22, {1, 7}}, {57, {1, 8}}});
    EXPECT_TRUE(cell(0).completed);
    EXPECT_TRUE(cell(22).completed);
    EXPECT_FALSE(cell(57).completed);
    EXPECT_DOUBLE_EQ(cell(57).circle.width, 540);
    EXPECT_EQ(game.Label2[1], "8");
    EXPECT_EQ(game.PartnerCount[57], 1);
    EXPECT_EQ(game.PartnerCount[0], 2);
    EXPECT_EQ(game.MinScore[1], 8);
    EXPECT_EQ(game.Label7[1], "8");
}

TEST_F(GameTest, GameEndsOnlyAfterAMoveAtTheMinimum)
{
    build();
    EXPECT_EQ(game.gameOverShowings, 0);
    game.Label5 = " 0:01:02";
    click(0, At(10, 0, 0));  // number 1 of colour 1
    click(10, At(10, 0, 1)); // the other 1 below it: the board stays the same
    EXPECT_EQ(game.gameOverShowings, 1);
    EXPECT_EQ(game.Label8[0], "Score:    0");
    EXPECT_EQ(game.Label8[1], "Steps:    1");
    EXPECT_EQ(game.Label8[2], "Time:    0:01:02");
    EXPECT_FALSE(game.Timer2);
    // The board stays playable; a filter at the minimum shows the panel again.
    game.FilterClick(3);
    EXPECT_EQ(game.gameOverShowings, 2);
}

TEST_F(GameTest, AMoveAboveTheMinimumRestartsTheClockDisplay)
{
    build();
    click(0); // 1 and 10 change places along row 0, which still runs 1 to 10
    click(9);
    EXPECT_EQ(game.gameOverShowings, 1);
    ASSERT_FALSE(game.Timer2);
    click(1); // 2 and the 1 of row 1 on their rising diagonal: row 0 no longer runs
    click(10);
    EXPECT_EQ(game.gameOverShowings, 1);
    EXPECT_FALSE(cell(0).completed);
    EXPECT_DOUBLE_EQ(cell(0).circle.width, 540);
    EXPECT_GE(std::stoi(game.Label2[0]), 10);
    EXPECT_TRUE(game.Timer2);
}

class BrokenColourTest : public GameTest, public ::testing::WithParamInterface<int> {};

// The identity board with one circle of the colour made a 2 in place of its 6, on the lower of
// the colour's two rows: that row no longer runs, and no other line completes the 2.
TEST_P(BrokenColourTest, TotalIsTheSumOfAllFiveColoursAndTheGameGoesOn)
{
    const int colour = GetParam();
    build();
    const int broken = 10 * (2 * colour - 1) + 5;
    ASSERT_EQ(cell(broken).color, colour);
    craft({{broken, {colour, 2}}});
    // The two 1s of colour 1 in column 0 change places: a move that leaves the board as it was.
    click(0, At(10, 0, 0));
    click(10, At(10, 0, 1));
    ASSERT_EQ(game.Label4[0], "1");
    long long sum = 0;
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(game.Label2[static_cast<std::size_t>(k)], k == colour ? "2" : "0") << k;
        sum += std::stoll(game.Label2[static_cast<std::size_t>(k)]);
    }
    EXPECT_EQ(game.Label2[0], std::to_string(sum));
    EXPECT_GT(sum, 0);
    EXPECT_EQ(game.gameOverShowings, 0);
    EXPECT_TRUE(game.Timer2);
}

INSTANTIATE_TEST_SUITE_P(Colours, BrokenColourTest, ::testing::Values(1, 2, 3, 4, 5));

TEST_F(FreeGameTest, FreeCellsAreDrawnSmallAndNeverScored)
{
    build();
    for (int i = 80; i < 100; ++i) {
        EXPECT_DOUBLE_EQ(cell(i).circle.width, 378) << i;
        EXPECT_EQ(cell(i).caption(), "");
    }
    EXPECT_EQ(game.Label2[5], "");
    EXPECT_EQ(game.Label2[0], "0");
    EXPECT_FALSE(game.Timer2); // the clock starts with the first move
}

TEST(PartnerCounts, FormatsTenLinesOfTwoDigits)
{
    PartnerCounts counts{};
    for (std::size_t i = 0; i < counts.size(); ++i)
        counts[i] = static_cast<int>(i % 13) + 1;
    std::string expected;
    for (std::size_t r = 0; r < 10; ++r) {
        for (std::size_t c = 0; c < 10; ++c) {
            const int v = static_cast<int>((10 * r + c) % 13) + 1;
            expected += (v < 10 ? "0" : "") + std::to_string(v) + " ";
        }
        expected += "\r\n";
    }
    EXPECT_EQ(FormatPartnerCounts(counts), expected);
}

TEST_F(GameTest, PartnerCountsOfTheIdentityBoard)
{
    build();
    // Cell 0: row 0 (9 more), column 0 (cell 10), falling diagonal (11), no rising partner.
    EXPECT_EQ(game.PartnerCount[0], 12);
    std::string dump = FormatPartnerCounts(game.PartnerCount);
    EXPECT_EQ(dump.substr(0, 3), "12 ");
    EXPECT_EQ(dump.size(), 10u * 32u);
}

} // namespace
} // namespace numberline::test
