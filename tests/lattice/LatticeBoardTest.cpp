/*
 * Builds boards from scripted fractions or saved lists and checks the tables that describe them:
 * points, cell grid, mask, edges, grid lines and text dump. Points are numbered from 1, row by row
 * from the top left, and gaps between nozzles count as points too. The random tests pin down how
 * many fractions a board takes and in which order, because another order would give different
 * boards from the same source. Most tables are checked against each other through the point index.
 */
#include "lattice/model/LatticeBoard.h"
#include "lattice/model/BoardDump.h"
#include "shell/model/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace lattice {
namespace {

struct SizeCase {
    int n;
    int points;
    int nozzles;
    double width;
    double height;
};

void PrintTo(const SizeCase& c, std::ostream* os)
{
    *os << "N = " << c.n;
}

class BoardSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(BoardSize, CountsAndWindow)
{
    const SizeCase c = GetParam();
    shell::FixedRandom random({0.5});
    const LatticeBoard board = BuildRandomBoard(c.n, false, random);
    EXPECT_EQ(board.pointCount(), c.points);
    int nozzles = 0;
    for (int i = 1; i <= board.pointCount(); ++i)
        nozzles += board.point(i).nozzle ? 1 : 0;
    EXPECT_EQ(nozzles, c.nozzles);
    EXPECT_EQ(board.metrics().windowWidth(), c.width);
    EXPECT_EQ(board.metrics().windowHeight(), c.height);
    // Gaps have a step as well as nozzles, so the list is as long as the point count and not the
    // nozzle count.
    EXPECT_EQ(board.list2().size(), static_cast<std::size_t>(c.points));
}

TEST_P(BoardSize, PointsInBuildOrderAndTheirTables)
{
    const int n = GetParam().n;
    shell::FixedRandom random({0.5});
    const LatticeBoard board = BuildRandomBoard(n, false, random);
    // Point 1 is the leftmost of the top row, a nozzle; point 2 the gap beside it.
    EXPECT_EQ(board.cellXY(1), (LatticePos{-n, -n}));
    EXPECT_TRUE(board.point(1).nozzle);
    EXPECT_EQ(board.cellXY(2), (LatticePos{-n + 1, -n}));
    EXPECT_FALSE(board.point(2).nozzle);
    for (int i = 1; i <= board.pointCount(); ++i) {
        const LatticePos pos = board.cellXY(i);
        const GridCell& cell = board.cellGrid().at(pos.column, pos.row);
        EXPECT_EQ(cell.index, i);
        EXPECT_EQ(cell.nozzle, board.point(i).nozzle);
        // The mask takes row before column, while the cell grid takes column before row.
        EXPECT_EQ(board.latticeMask().at(pos.row, pos.column), cell.nozzle ? 1 : 0);
        if (cell.nozzle) {
            EXPECT_LE(cell.ring, n);
        }
    }
    EXPECT_EQ(board.cellGrid().at(0, 0).ring, 0);
    EXPECT_EQ(board.cellGrid().at(2 * n, 0).ring, n);
    // The grid reaches past the board: two columns right of the corner nozzle (2n, 0) there is
    // still a cell to read, with a ring above n and index -1 for no point.
    EXPECT_GT(board.cellGrid().at(2 * n + 2, 0).ring, n);
    EXPECT_EQ(board.cellGrid().at(2 * n + 2, 0).index, -1);
}

TEST_P(BoardSize, EdgesJoinNeighbouringNozzlesOnce)
{
    const int n = GetParam().n;
    shell::FixedRandom random({0.5});
    const LatticeBoard board = BuildRandomBoard(n, false, random);
    const LatticeMetrics& m = board.metrics();
    std::set<std::pair<std::pair<double, double>, std::pair<double, double>>> seen;
    for (const Segment& e : board.edges()) {
        const double dx = std::abs(e.x2 - e.x1);
        const double dy = std::abs(e.y2 - e.y1);
        // Neighbours in a row are two columns apart because a gap lies between them; neighbours in
        // adjoining rows are one column apart. The row distance needs a tolerance, as it comes
        // from subtracting rounded coordinates.
        EXPECT_TRUE((dx == 2 * HalfColumn && dy == 0) ||
                    (dx == HalfColumn && std::abs(dy - RowSpacing) < 1e-9));
        const LatticePos a = m.hitTest(e.x1, e.y1);
        const LatticePos b = m.hitTest(e.x2, e.y2);
        EXPECT_TRUE(board.cellGrid().at(a.column, a.row).nozzle);
        EXPECT_TRUE(board.cellGrid().at(b.column, b.row).nozzle);
        const std::pair a1{e.x1, e.y1};
        const std::pair b1{e.x2, e.y2};
        // The smaller end goes first, so an edge drawn again from its other end counts as a repeat
        // and fails the insert.
        EXPECT_TRUE(seen.insert(a1 < b1 ? std::pair{a1, b1} : std::pair{b1, a1}).second);
    }
    // Every nozzle has six neighbours but those on the rim: 3 per pair of neighbouring rings.
    EXPECT_EQ(board.edges().size(), static_cast<std::size_t>(9 * n * n + 3 * n));
}

// Row r has 2n + 1 - |r| nozzles and a gap between each two. Size 4 thus has 61 nozzles and 61 - 9
// = 52 gaps, 113 points in all.
INSTANTIATE_TEST_SUITE_P(Sizes, BoardSize,
                         ::testing::Values(SizeCase{4, 113, 61, 4970, 5385}, SizeCase{5, 171, 91, 5100, 6185},
                                           SizeCase{7, 323, 169, 6900, 7785},
                                           SizeCase{9, 523, 271, 8700, 9385}),
                         [](const auto& info) { return "N" + std::to_string(info.param.n); });

TEST(BoardDump, OneLinePerPointAtSizeFour)
{
    shell::FixedRandom random({0.5});
    const std::string dump = FormatBoardDump(BuildRandomBoard(4, true, random));
    const std::vector<std::string> lines = shell::SplitLines(dump);
    ASSERT_EQ(lines.size(), 113u);
    // The second word follows the nozzle flag: True for point 1, False for the gap beside it.
    // Numbers that are not negative keep a blank where the minus sign would stand, hence the
    // double blanks in the last line.
    EXPECT_EQ(lines[0], " 1 -4 -4 FalseTrue");
    EXPECT_EQ(lines[1], " 2 -3 -4 FalseFalse");
    EXPECT_EQ(lines[112], " 113  4  4 FalseTrue");
    EXPECT_EQ(dump.substr(0, 20), " 1 -4 -4 FalseTrue\r\n");
}

// Counts the fractions drawn and answers a chosen one at a chosen draw.
struct ScriptedFractions : shell::RandomSource {
    std::vector<double> script;
    std::size_t drawn = 0;
    // Past the end of the script the count still rises, so drawn is the total number of calls. The
    // 0.5 given then means step 1 and, at a nozzle, int(3.0) == 3, which is not prohibited.
    double next() override { return drawn < script.size() ? script[drawn++] : (++drawn, 0.5); }
};

TEST(RandomBoard, StepThenProhibitionDrawPerPointInIndexOrder)
{
    // Point 1 (a nozzle): step 0.1 -> 0, then prohibition 0.1 -> int(0.6) == 0, prohibited.
    // Point 2 (a gap): step 0.9 -> 2, no prohibition draw. Point 3 (a nozzle): step 0.5 -> 1,
    // prohibition 0.9 -> 5, free.
    ScriptedFractions random;
    random.script = {0.1, 0.1, 0.9, 0.5, 0.9};
    const LatticeBoard board = BuildRandomBoard(4, true, random);
    EXPECT_EQ(board.cellStep(1), 0);
    EXPECT_TRUE(board.point(1).prohibited);
    EXPECT_EQ(board.cellStep(2), 2);
    EXPECT_EQ(board.cellStep(3), 1);
    EXPECT_FALSE(board.point(3).prohibited);
    EXPECT_EQ(board.list3().front(), "001");
    EXPECT_EQ(board.list2()[1], "2");
    // One draw per point and one per nozzle.
    EXPECT_EQ(random.drawn, 113u + 61u);
}

TEST(RandomBoard, NoProhibitedNozzlesDrawsStepsOnly)
{
    ScriptedFractions random;
    const LatticeBoard board = BuildRandomBoard(7, false, random);
    EXPECT_EQ(random.drawn, 323u);
    EXPECT_TRUE(board.list3().empty());
}

TEST(RandomBoard, StepDrawsGiveZeroToTwo)
{
    shell::FixedRandom random({0.0, 0.334, 0.669, 0.9999});
    const LatticeBoard board = BuildRandomBoard(4, false, random);
    EXPECT_EQ(board.cellStep(1), 0);
    EXPECT_EQ(board.cellStep(2), 0); // 0.334 * 2.99 = 0.998
    EXPECT_EQ(board.cellStep(3), 2); // 0.669 * 2.99 = 2.0003
    EXPECT_EQ(board.cellStep(4), 2);
}

TEST(SavedBoard, TakesStepsAndProhibitedWithoutDrawing)
{
    // The vector counts from 0 and the points from 1, so steps[0] is the step of point 1. Size 5
    // has 171 points, which makes 171 the last nozzle of the bottom row.
    std::vector<int> steps(171, 1);
    steps[0] = 2;
    const LatticeBoard board = BuildSavedBoard(5, steps, {1, 3, 171});
    EXPECT_EQ(board.cellStep(1), 2);
    EXPECT_EQ(board.cellStep(2), 1);
    EXPECT_EQ(board.list3(), (std::vector<std::string>{"001", "003", "171"}));
}

TEST(Grid, LinesAndCaptions)
{
    shell::FixedRandom random({0.5});
    const LatticeBoard board = BuildRandomBoard(4, false, random);
    // Size n has 2n + 2 row lines, one above each row and one below the last, and 4n + 3 column
    // lines, one more than its 4n + 1 columns need.
    ASSERT_EQ(board.rowLines().size(), 10u);
    ASSERT_EQ(board.columnLines().size(), 19u);
    const GridLine& first = board.rowLines().front();
    EXPECT_NEAR(first.line.y1, 1800 - 4 * RowSpacing - RowSpacing / 2 + 60, 1e-9);
    EXPECT_EQ(first.line.x1, 180);
    EXPECT_EQ(first.line.x2, 9060);
    EXPECT_EQ(first.labelLeft, 9060);
    EXPECT_EQ(board.rowLines().back().caption, "9");
    // Half a column left of column -8, the leftmost one: 2000 - 1800 - 112.5 + 60 = 147.5.
    EXPECT_EQ(board.columnLines()[0].line.x1, 2000 - 8 * 225 - 112.5 + 60);
    EXPECT_EQ(board.columnLines()[0].labelTop, 8010);
    // The one beyond the last column stands on Line2(4N).
    EXPECT_EQ(board.columnLines()[18].line.x1, board.columnLines()[16].line.x1);
    EXPECT_EQ(board.columnLines()[18].caption, "18");
}

} // namespace
} // namespace lattice
