/*
 * Checks the lookup from window coordinates to board positions. It is tested at the centre of each
 * built point, against a slow linear walk over a 15-unit raster, and at places outside the lines.
 * The walk reads the same metrics as the lookup, so it tests the search and not where the lines
 * lie.
 */
#include "lattice/model/LatticeBoard.h"

#include <gtest/gtest.h>

namespace lattice {
namespace {

// The walk along the grid lines, as the board click is told: the first line right of x, the first
// line below y.
LatticePos Walk(const LatticeMetrics& m, double x, double y)
{
    const int n = m.size();
    LatticePos pos{2 * n + 1, n};
    // The first line strictly past x gives the column: t = 0 gives -2n - 1, left of the board, and
    // t = 4n + 1 gives 2n. The preset 2n + 1 stays when no line is past x. An x exactly on a line
    // belongs to the column on its right.
    for (int t = 0; t <= 4 * n + 1; ++t)
        if (m.columnLineX(t) > x) {
            pos.column = t - 2 * n - 1;
            break;
        }
    for (int t = 0; t <= 2 * n + 1; ++t)
        if (m.rowLineY(t) > y) {
            pos.row = t - n - 1;
            break;
        }
    return pos;
}

class HitTest : public ::testing::TestWithParam<int> {};

TEST_P(HitTest, EveryPointCentreGivesItsPosition)
{
    shell::FixedRandom random({0.5});
    const LatticeBoard board = BuildRandomBoard(GetParam(), false, random);
    const LatticeMetrics& m = board.metrics();
    for (int i = 1; i <= board.pointCount(); ++i) {
        const LatticePoint& p = board.point(i);
        EXPECT_EQ(m.hitTest(m.centreX(p.column), m.centreY(p.row)), (LatticePos{p.column, p.row})) << i;
    }
}

TEST_P(HitTest, GivesTheWalksAnswerAtEveryPixel)
{
    const LatticeMetrics m(GetParam());
    for (double y = 0; y < m.windowHeight(); y += 15)
        for (double x = 0; x < m.windowWidth(); x += 15)
            ASSERT_EQ(m.hitTest(x, y), Walk(m, x, y)) << x << "," << y;
}

TEST_P(HitTest, BelowTheLowestLineIsRowNAndRightOfAllLinesColumnTwoNPlusOne)
{
    const int n = GetParam();
    const LatticeMetrics m(n);
    EXPECT_EQ(m.hitTest(m.centreX(0), m.windowHeight() - 10).row, n);
    EXPECT_EQ(m.hitTest(m.windowWidth() + 500, m.centreY(0)).column, 2 * n + 1);
    EXPECT_EQ(m.hitTest(0, 0), (LatticePos{-2 * n - 1, -n - 1}));
}

INSTANTIATE_TEST_SUITE_P(Sizes, HitTest, ::testing::Values(4, 9),
                         [](const auto& info) { return "N" + std::to_string(info.param); });

} // namespace
} // namespace lattice
