/*
 * Checks the arithmetic that fits a board into its space: cell size, the box around the cells,
 * chip sizes and the first column of the starting arch. The later sizes build on the cell size,
 * and exact halves round to the even number.
 */
#include "chipchain/model/BoardGeometry.h"

#include <gtest/gtest.h>

namespace chipchain {
namespace {

TEST(CellSize, NearestOf7500OverTheLongerSide)
{
    // 7500 / 13 is 576.9 and gives 577, while 7500 / 24 is exactly 312.5 and gives 312, the even
    // neighbour.
    const int expected[] = {750, 682, 625, 577, 536, 500, 469, 441, 417, 395, 375,
                            357, 341, 326, 312, 300, 288, 278, 268, 259, 250};
    for (int n = 10; n <= 30; ++n) {
        EXPECT_EQ(CellSize(n, n), expected[n - 10]) << n;
        EXPECT_EQ(CellSize(n, 10), expected[n - 10]) << n;
        EXPECT_EQ(CellSize(10, n), expected[n - 10]) << n;
    }
    // A zero side gives size 0 instead of a division by zero.
    EXPECT_EQ(CellSize(0, 0), 0);
    EXPECT_EQ(CellSize(12, 0), 0);
}

TEST(BoardBox, CentredFortyTwipsLargerThanItsCells)
{
    // 24 cells of 312 are 7488, plus 40 makes 7528, which is 12 short of the full width of 7540.
    const BoxPlace square = BoardBoxPlace({24, 24, 6, 5}, CellSize(24, 24));
    EXPECT_EQ(square.width, 7528);
    EXPECT_EQ(square.height, 7528);
    EXPECT_EQ(square.left, 56); // nearest(12 / 2) + 50
    EXPECT_EQ(square.top, 50);

    const BoxPlace wide = BoardBoxPlace({10, 30, 6, 5}, CellSize(10, 30));
    EXPECT_EQ(wide.width, 7540);
    EXPECT_EQ(wide.height, 2540);
    EXPECT_EQ(wide.left, 50);

    // Without cells just the 40 remain, centred: (7540 - 40) / 2 + 50 = 3800.
    const BoxPlace none = BoardBoxPlace({}, 0);
    EXPECT_EQ(none.width, 40);
    EXPECT_EQ(none.height, 40);
    EXPECT_EQ(none.left, 3800);
}

TEST(ChipTemplates, ScaledFromTheDesignCell)
{
    const ChipTemplates t = ScaledTemplates(375);
    EXPECT_FLOAT_EQ(t.circle, 330);
    EXPECT_FLOAT_EQ(t.label, 195);
    EXPECT_FLOAT_EQ(t.labelPoints, 8);
    EXPECT_FLOAT_EQ(ScaledTemplates(750).labelPoints, 16);
}

TEST(ArchStart, NearestHalfToEven)
{
    // Two of the chips are legs, so five chips have three tops: (12 - 3) / 2 = 4.5, which rounds
    // to 4.
    EXPECT_EQ(ArchStart(12, 5), 4); // 4.5
    EXPECT_EQ(ArchStart(13, 4), 6); // 5.5
    EXPECT_EQ(ArchStart(30, 10), 11);
    EXPECT_EQ(ArchStart(10, 4), 4);
}

} // namespace
} // namespace chipchain
