/*
 * Checks the geometry of the ten by ten board: where place() puts circles, markers and labels,
 * which connecting lines it shows, and what clear() restores. Cells are numbered row by row, so
 * cell i stands in row i / 10 and column i % 10. Each array of lines is indexed by the cell where
 * the line starts.
 */
#include "numberline/model/Board.h"

#include <gtest/gtest.h>

namespace numberline {
namespace {

struct PlaceCase {
    const char* name;
    int cell;
};

// GoogleTest finds this by argument type and prints the name instead of the raw bytes of the
// struct.
void PrintTo(const PlaceCase& c, std::ostream* os)
{
    *os << c.name;
}

class BoardPlaceTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(BoardPlaceTest, CellsSitAtTheirPitchWithTheirLabelsLifted)
{
    Board board;
    board.place();
    // Cell 99 is row 9, column 9: its circle starts at 180 + 5130 = 5310 and its label at 5310 +
    // 270 - 157.5 = 5422.5.
    const int i = GetParam().cell, r = i / 10, c = i % 10;
    const Cell& cell = board.cells[static_cast<std::size_t>(i)];
    EXPECT_DOUBLE_EQ(cell.circle.left, 180 + 570 * c);
    EXPECT_DOUBLE_EQ(cell.circle.top, 180 + 570 * r);
    EXPECT_DOUBLE_EQ(cell.circle.width, 540);
    // The marker shares the circle's centre: 390 + 60 equals 180 + 270.
    EXPECT_DOUBLE_EQ(cell.marker.left, 390 + 570 * c);
    EXPECT_DOUBLE_EQ(cell.marker.top, 390 + 570 * r);
    EXPECT_DOUBLE_EQ(cell.label.left, 180 + 570 * c + 270 - 157.5);
    EXPECT_DOUBLE_EQ(cell.label.top, 180 + 570 * r + 270 - 187.5 - 25);
    EXPECT_TRUE(cell.shown);
}

INSTANTIATE_TEST_SUITE_P(Corners, BoardPlaceTest,
                         ::testing::Values(PlaceCase{"Cell0", 0}, PlaceCase{"Cell9", 9},
                                           PlaceCase{"Cell90", 90}, PlaceCase{"Cell99", 99}),
                         [](const auto& info) { return info.param.name; });

TEST(BoardLines, JoinNeighbouringMarkersOnly)
{
    Board board;
    board.place();
    // Each of the ten rows has nine neighbouring pairs, and so has each column, which gives 90. A
    // diagonal needs a neighbour in both directions, so 9 * 9 = 81.
    const int expected[LineArrays] = {90, 90, 81, 81};
    for (int a = 0; a < LineArrays; ++a) {
        int visible = 0;
        for (const LineItem& line : board.lines[static_cast<std::size_t>(a)])
            visible += line.visible;
        EXPECT_EQ(visible, expected[a]) << "Line" << a + 1;
    }
    // Cell 90 (row 9, column 0): a row line to 91 and a rising line to 81, nothing downwards.
    const LineItem& row = board.lines[0][90];
    EXPECT_EQ(row.x1, 390 + 120);
    EXPECT_EQ(row.y1, 390 + 570 * 9 + 60);
    EXPECT_EQ(row.x2, 390 + 570);
    const LineItem& rising = board.lines[2][90];
    // Diagonals start and end 15 percent inside the marker's corners: with a side of 120 that is
    // 18 from one edge and 102 from the other.
    EXPECT_DOUBLE_EQ(rising.x1, 390 + 0.85 * 120);
    EXPECT_DOUBLE_EQ(rising.y1, 390 + 570 * 9 + 0.15 * 120);
    EXPECT_DOUBLE_EQ(rising.x2, 390 + 570 + 0.15 * 120);
    EXPECT_DOUBLE_EQ(rising.y2, 390 + 570 * 8 + 0.85 * 120);
    EXPECT_FALSE(board.lines[1][90].visible);
    EXPECT_FALSE(board.lines[3][90].visible);
    // Cell 9 (row 0, last column): only its column line down to 19.
    EXPECT_FALSE(board.lines[0][9].visible);
    EXPECT_FALSE(board.lines[2][9].visible);
    EXPECT_FALSE(board.lines[3][9].visible);
    EXPECT_EQ(board.lines[1][9].y2, 390 + 570);
    // Cell 0's falling line ends on cell 11's marker.
    EXPECT_DOUBLE_EQ(board.lines[3][0].x2, 390 + 570 + 18);
    EXPECT_DOUBLE_EQ(board.lines[3][0].y2, 390 + 570 + 18);
    EXPECT_FALSE(board.lines[0][99].visible);
    EXPECT_FALSE(board.lines[1][99].visible);
}

TEST(BoardClear, PutsCellZeroBackAndTakesTheLinesAway)
{
    Board board;
    board.place();
    // Cell 0 is shrunk to 0.7 of its size: 540 becomes 378 and the font goes from 18 to 12.6.
    board.cells[0].circle = {200, 200, 378, 378};
    board.cells[0].fontSize = 12.6;
    board.clear(CellTemplate{});
    EXPECT_DOUBLE_EQ(board.cells[0].circle.width, 540);
    EXPECT_DOUBLE_EQ(board.cells[0].circle.left, 180);
    EXPECT_DOUBLE_EQ(board.cells[0].fontSize, 18);
    EXPECT_FALSE(board.loaded);
    EXPECT_FALSE(board.lines[0][0].visible);
    board.place();
    // A cell away from cell 0 shows that the next place() works with the full size, not with the
    // shrunken 378.
    EXPECT_DOUBLE_EQ(board.cells[55].circle.width, 540);
}

} // namespace
} // namespace numberline
