#include "hopmaze/model/HopRules.h"
#include "BoardFixture.h"

#include <gtest/gtest.h>
#include <ostream>

#include <algorithm>

namespace hopmaze::test {
namespace {

// On the unshuffled 7 x 7 board row r holds family r, numbered by column: the same number lies
// down the column, a family's neighbours beside each other in the row.
struct ReachCase {
    const char* name;
    std::vector<std::pair<int, Cell>> moves; // pieces moved away from the unshuffled board
    Cell current;
    std::vector<Cell> reachable;
};

// The case's name in the test list and in failure messages.
void PrintTo(const ReachCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReachTest : public ::testing::TestWithParam<ReachCase> {};

TEST_P(ReachTest, MarksExactlyTheReachablePieces)
{
    const ReachCase& c = GetParam();
    const Board board = MakeBoard(7, 7, CraftedLayout(7, 7, c.moves));
    const int current = board.CellPiece[static_cast<std::size_t>(CellNumber(7, c.current))];
    std::vector<int> got = ReachablePieces(board, current);
    std::vector<int> want;
    for (const Cell& cell : c.reachable)
        want.push_back(board.CellPiece[static_cast<std::size_t>(CellNumber(7, cell))]);
    std::sort(got.begin(), got.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(got, want);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, ReachTest,
    ::testing::Values(
        // Bottom row, column 1: only the right neighbour by the step; numbers 1 and 7 of the
        // family are neighbours along the row.
        ReachCase{"BottomRowFirstColumn", {}, {7, 1}, {{7, 2}, {6, 1}, {5, 1}, {7, 7}}},
        ReachCase{"BottomRowLastColumn", {}, {7, 7}, {{7, 6}, {6, 7}, {5, 7}, {7, 1}}},
        // (7, 3) is both the step and a family neighbour: listed once.
        ReachCase{"TwoRulesOnePiece", {}, {7, 4}, {{7, 3}, {7, 5}, {6, 4}, {5, 4}}},
        // Row 2 looks at the same number from row 1 (row 0 does not exist) down to row 7.
        ReachCase{"RowTwoLooksFromRowOne",
                  {},
                  {2, 4},
                  {{3, 3}, {3, 4}, {3, 5}, {1, 4}, {4, 4}, {5, 4}, {6, 4}, {7, 4}, {2, 3}, {2, 5}}},
        // From row 4 the same number reaches two rows up (row 2), not three.
        ReachCase{"SameNumberTwoRowsUp",
                  {},
                  {4, 4},
                  {{2, 4}, {3, 4}, {5, 4}, {6, 4}, {7, 4}, {5, 3}, {5, 5}, {4, 3}, {4, 5}}},
        // A number 4 on the diagonal two rows up counts; one three rows up does not.
        ReachCase{"SameNumberOnADiagonal",
                  {{4, {2, 2}}, {11, {1, 1}}},
                  {4, 4},
                  {{2, 2}, {5, 4}, {6, 4}, {7, 4}, {3, 4}, {5, 3}, {5, 5}, {4, 3}, {4, 5}}},
        // A family neighbour reaches any distance: piece 26 (family 4, number 5) on (1, 1).
        ReachCase{"FamilyNeighbourFarUpTheDiagonal",
                  {{26, {1, 1}}},
                  {4, 4},
                  {{1, 1}, {2, 4}, {3, 4}, {5, 4}, {6, 4}, {7, 4}, {5, 3}, {5, 5}, {4, 3}}},
        // Family 4's number 7 beside its number 1 in another row: 1 and C are neighbours, while its
        // number 2, off every line through the current piece, is not reached.
        ReachCase{"FirstAndLastNumberOfAFamily",
                  {{22, {6, 1}}, {28, {6, 2}}},
                  {6, 1},
                  {{6, 2}, {7, 1}, {7, 2}, {4, 1}, {5, 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace hopmaze::test
