#include "hopmaze/model/BoardGeometry.h"

#include <gtest/gtest.h>
#include <ostream>

namespace hopmaze {
namespace {

struct FrameCase {
    const char* name;
    int rows, columns;
    double frameWidth, frameHeight, outerWidth, outerHeight;
};

// The case's name in the test list and in failure messages.
void PrintTo(const FrameCase& c, std::ostream* os)
{
    *os << c.name;
}

class FrameSize : public ::testing::TestWithParam<FrameCase> {};

TEST_P(FrameSize, FollowsTheBoard)
{
    const FrameCase& c = GetParam();
    const WindowLayout layout = BuiltLayout(c.rows, c.columns);
    EXPECT_DOUBLE_EQ(layout.frame1.width, c.frameWidth);
    EXPECT_DOUBLE_EQ(layout.frame1.height, c.frameHeight);
    EXPECT_DOUBLE_EQ(layout.outerWidth, c.outerWidth);
    EXPECT_DOUBLE_EQ(layout.outerHeight, c.outerHeight);
    // The status strip hangs 100 twips into the frame's foot, as wide as the frame.
    EXPECT_DOUBLE_EQ(layout.frame2.top, -60 + c.frameHeight - 100);
    EXPECT_DOUBLE_EQ(layout.frame2.width, c.frameWidth);
}

// 7 and 8 columns get the width of 8.7 (5660.5); 12 x 12 is the start-up size.
INSTANTIATE_TEST_SUITE_P(Boards, FrameSize,
                         ::testing::Values(FrameCase{"Seven", 7, 7, 5660.5, 4615, 6060.5, 5810},
                                           FrameCase{"Eight", 8, 8, 5660.5, 5230, 6060.5, 6425},
                                           FrameCase{"NineColumns", 7, 9, 5845, 4615, 6245, 5810},
                                           FrameCase{"Twelve", 12, 12, 7690, 7690, 8090, 8885},
                                           FrameCase{"Sixteen", 16, 16, 10150, 10150, 10550, 11345}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DrawLines, OnePerRowColumnAndDiagonalOfTwoOrMoreCells)
{
    EXPECT_EQ(DrawLines(7, 16).size(), 63u);
    EXPECT_EQ(DrawLines(16, 16).size(), 90u);
    EXPECT_EQ(DrawLines(7, 7).size(), 36u);
}

// A 7 x 9 board, worked out by hand: centres at 462.5 + 615 (c - 1) and 462.5 + 615 (r - 1).
TEST(DrawLines, EndPointsOnASevenByNineBoard)
{
    const std::vector<LineEnds> lines = DrawLines(7, 9);
    ASSERT_EQ(lines.size(), 42u);
    // Rows from the left edge of the first circle to the left edge of the last.
    EXPECT_EQ(lines[0], (LineEnds{200, 462.5, 5120, 462.5}));
    // Columns from the top of the first circle to the top of the last row's.
    EXPECT_EQ(lines[7], (LineEnds{462.5, 200, 462.5, 3890}));
    // Rising from the left column (f = 2..7): rows 2..7 reach row 1 before the last column.
    EXPECT_EQ(lines[16], (LineEnds{462.5, 1077.5, 1077.5, 462.5}));
    EXPECT_EQ(lines[21], (LineEnds{462.5, 4152.5, 4152.5, 462.5}));
    // Rising from the bottom row (i = 2..8): column 2 reaches row 1 half a piece beyond its
    // centre; column 5 meets the last column at row 3; column 8 stops on the last column.
    EXPECT_EQ(lines[22], (LineEnds{1077.5, 4152.5, 5030, 200}));
    EXPECT_EQ(lines[25], (LineEnds{2922.5, 4152.5, 5382.5, 1692.5}));
    EXPECT_EQ(lines[28], (LineEnds{4767.5, 4152.5, 5382.5, 3537.5}));
    // Falling from the left column (j = 1..6): row 1 ends exactly on the bottom row's centre.
    EXPECT_EQ(lines[29], (LineEnds{462.5, 462.5, 4152.5, 4152.5}));
    EXPECT_EQ(lines[34], (LineEnds{462.5, 3537.5, 1077.5, 4152.5}));
    // Falling from the top row (k = 2..8): half a piece past the bottom row, or to the last column.
    EXPECT_EQ(lines[35], (LineEnds{1077.5, 462.5, 4767.5 + 262.5, 462.5 + 3690 + 262.5}));
    EXPECT_EQ(lines[41], (LineEnds{4767.5, 462.5, 5382.5, 1077.5}));
}

TEST(PiecePlaces, CircleAndLabelOfACell)
{
    const TwipBox circle = CircleBox(3, 2);
    EXPECT_DOUBLE_EQ(circle.left, 815);
    EXPECT_DOUBLE_EQ(circle.top, 1430);
    const TwipBox label = LabelBox(3, 2);
    EXPECT_DOUBLE_EQ(label.left, 895);
    EXPECT_DOUBLE_EQ(label.top, 1510);
    EXPECT_DOUBLE_EQ(label.width, 345);
}

} // namespace
} // namespace hopmaze
