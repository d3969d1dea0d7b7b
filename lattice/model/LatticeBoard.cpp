/*
 * Builds lattice boards from random draws or from saved values and answers simple queries about
 * them. Both ways hand two callbacks to one shared walk over the points, which fills the point
 * list, the nozzle mask and the cell grid together. The edges are then derived from the finished
 * mask and the coordinate lines from the metrics.
 */
#include "lattice/model/LatticeBoard.h"

#include "shell/model/Text.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace lattice {

int RingNumber(int column, int row)
{
    const int c = std::abs(column);
    const int r = std::abs(row);
    // Adding 1 before halving rounds up: (4, 0) gives max(0, 5 / 2) = 2, and (3, 0) gives 4 / 2 =
    // 2 as well.
    return std::max(r, (c + r + 1) / 2);
}

// Rings are filled in for the whole grid, whatever the board's size; each index stays -1 until the
// builder puts a point there.
CellGrid::CellGrid()
{
    for (int row = -Rows; row <= Rows; ++row)
        for (int column = -Columns; column <= Columns; ++column)
            at(column, row).ring = RingNumber(column, row);
}

// at() does no range check, so a position from outside has to pass this test first.
bool CellGrid::contains(int column, int row)
{
    return column >= -Columns && column <= Columns && row >= -Rows && row <= Rows;
}

LatticeBoard::LatticeBoard(int size)
    : metrics_(size)
{
}

bool LatticeBoard::isNozzle(int index) const
{
    // The range tests come first, so 0 or a number past the last point answers false without
    // reaching point().
    return index >= 1 && index <= pointCount() && point(index).nozzle;
}

std::vector<std::string> LatticeBoard::list2() const
{
    std::vector<std::string> items;
    items.reserve(static_cast<std::size_t>(pointCount()));
    for (int i = 1; i <= pointCount(); ++i)
        items.push_back(shell::FormatNumber(point(i).step, "0"));
    return items;
}

std::vector<int> LatticeBoard::prohibited() const
{
    std::vector<int> indices;
    for (int i = 1; i <= pointCount(); ++i)
        if (point(i).prohibited)
            indices.push_back(i);
    return indices;
}

std::vector<std::string> LatticeBoard::list3() const
{
    std::vector<std::string> items;
    for (const int i : prohibited())
        items.push_back(shell::FormatNumber(i, "000"));
    return items;
}

// Lays the points out in build order and asks for each one's step and, at a nozzle, whether it
// is prohibited, so that random draws come in point order.
class BoardBuilder {
public:
    using StepOf = std::function<int(int index)>;
    using ProhibitedOf = std::function<bool(int index)>;

    static LatticeBoard Build(int size, const StepOf& stepOf, const ProhibitedOf& prohibitedOf)
    {
        LatticeBoard board(size);
        const LatticeMetrics& m = board.metrics_;
        const int n = size;
        board.points_.reserve(static_cast<std::size_t>(m.pointCount()) + 1);
        // The empty item 0 lets points_[i] be point i, and makes the vector's size the index of
        // the next point.
        board.points_.emplace_back();
        for (int row = -n; row <= n; ++row) {
            for (int column = -m.rowHalfWidth(row); column <= m.rowHalfWidth(row); ++column) {
                const int index = static_cast<int>(board.points_.size());
                // Nozzles are the positions with an even sum. Negative sums work too: (-3, 1)
                // gives -2 % 2 = 0, while (-2, 1) gives -1, which isn't 0.
                LatticePoint point{column, row, (column + row) % 2 == 0, 0, false};
                if (point.nozzle)
                    board.mask_.set(row, column, 1);
                point.step = stepOf(index);
                if (point.nozzle)
                    point.prohibited = prohibitedOf(index);
                board.points_.push_back(point);
                GridCell& cell = board.grid_.at(column, row);
                cell.index = index;
                cell.nozzle = point.nozzle;
            }
        }
        // Has to wait for the full mask, since edges lead into the row below.
        addEdges(board);
        addGrid(board);
        return board;
    }

private:
    static void addEdges(LatticeBoard& board)
    {
        const LatticeMetrics& m = board.metrics_;
        const LatticeMask& mask = board.mask_;
        // Towards the neighbours after the point in build order: every edge once.
        static constexpr int Later[3][2] = {{2, 0}, {-1, 1}, {1, 1}};
        for (int i = 1; i <= board.pointCount(); ++i) {
            const LatticePoint& p = board.point(i);
            if (!p.nozzle)
                continue;
            // From (0, 0) this looks at (2, 0), (-1, 1) and (1, 1); the other three neighbours add
            // their edges to it themselves.
            for (const auto& [dc, dr] : Later) {
                const int column = p.column + dc;
                const int row = p.row + dr;
                // The range test must come first: from row 9 of a size 9 board the row below is
                // 10, outside the mask.
                if (!mask.contains(row, column) || mask.at(row, column) != 1)
                    continue;
                board.edges_.push_back(
                    {m.centreX(p.column), m.centreY(p.row), m.centreX(column), m.centreY(row)});
            }
        }
    }

    static void addGrid(LatticeBoard& board)
    {
        const LatticeMetrics& m = board.metrics_;
        const int n = m.size();
        // The lines keep the extents of their design-time templates whatever the board's size.
        constexpr double Left = 180, Right = 9060, Top = 120, Bottom = 8010;
        for (int t = 0; t <= 2 * n + 1; ++t) {
            const double y = m.rowLineY(t);
            board.rowLines_.push_back({{Left, y, Right, y}, Right, y, std::to_string(t)});
        }
        for (int t = 0; t <= 4 * n + 2; ++t) {
            const double x = m.columnLineX(t);
            board.columnLines_.push_back({{x, Top, x, Bottom}, x, Bottom, std::to_string(t)});
        }
    }
};

LatticeBoard BuildRandomBoard(int size, bool prohibitedNozzles, shell::RandomSource& random)
{
    // A draw of 0.9 gives int(2.691) = 2. Without prohibitedNozzles the second callback stops
    // before drawing, so the switch changes how many random numbers a build uses.
    return BoardBuilder::Build(
        size, [&](int) { return static_cast<int>(random.next() * 2.99); },
        [&](int) { return prohibitedNozzles && static_cast<int>(random.next() * 6) == 0; });
}

LatticeBoard BuildSavedBoard(int size, const std::vector<int>& steps, const std::vector<int>& prohibited)
{
    return BoardBuilder::Build(
        size,
        [&](int index) {
            const auto i = static_cast<std::size_t>(index - 1);
            // Points past the end of a short list get step 0. Given steps must be 0 to 2, since
            // LatticeGame::take uses them as an index into StepColor.
            return i < steps.size() ? steps[i] : 0;
        },
        [&](int index) {
            // Asked only at nozzles, so a listed index that is no nozzle has no effect.
            return std::find(prohibited.begin(), prohibited.end(), index) != prohibited.end();
        });
}

} // namespace lattice
