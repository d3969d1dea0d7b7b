#pragma once

#include "lattice/model/LatticeMetrics.h"
#include "shell/model/Random.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace lattice {

// Step values give step lengths 1 to 3; the markers show them in these colours (red in the low byte).
inline constexpr std::array<unsigned, 3> StepColor{0x000000, 0xFF00FF, 0x00AF00};

struct LatticePoint {
    int column = 0;
    int row = 0;
    bool nozzle = false;
    int step = 0;            // 0 to 2
    bool prohibited = false; // a nozzle no path may enter
};

// One position of CellGrid.
struct GridCell {
    int index = -1; // the point there, -1 where there is none
    bool nozzle = false;
    int ring = 0; // distance from the centre in lattice steps; beyond N outside the board
};

// Every position the largest board and its longest steps reach: columns -24..24, rows -12..12.
class CellGrid {
public:
    static constexpr int Columns = 24;
    static constexpr int Rows = 12;

    CellGrid();
    const GridCell& at(int column, int row) const { return cells_[offset(column, row)]; }
    GridCell& at(int column, int row) { return cells_[offset(column, row)]; }
    static bool contains(int column, int row);

private:
    static std::size_t offset(int column, int row)
    {
        return static_cast<std::size_t>((row + Rows) * (2 * Columns + 1) + column + Columns);
    }
    std::array<GridCell, (2 * Columns + 1) * (2 * Rows + 1)> cells_;
};

// 1 at every nozzle of the board, by row -9..9 and column -18..18.
class LatticeMask {
public:
    static constexpr int Rows = 9;
    static constexpr int Columns = 18;

    bool contains(int row, int column) const
    {
        return row >= -Rows && row <= Rows && column >= -Columns && column <= Columns;
    }
    std::int16_t at(int row, int column) const { return mask_[offset(row, column)]; }
    void set(int row, int column, std::int16_t value) { mask_[offset(row, column)] = value; }

private:
    static std::size_t offset(int row, int column)
    {
        return static_cast<std::size_t>((row + Rows) * (2 * Columns + 1) + column + Columns);
    }
    std::array<std::int16_t, (2 * Rows + 1) * (2 * Columns + 1)> mask_{};
};

// A straight line in twips.
struct Segment {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// A grid line with its caption, whose label has its corner at (labelLeft, labelTop).
struct GridLine {
    Segment line;
    double labelLeft = 0;
    double labelTop = 0;
    std::string caption;
};

// A built board: its points 1..P in build order (row by row from the top, left to right), the
// lattice tables the moves read, the lattice edges and the coordinate grid.
class LatticeBoard {
public:
    explicit LatticeBoard(int size);

    const LatticeMetrics& metrics() const { return metrics_; }
    int size() const { return metrics_.size(); }
    int pointCount() const { return metrics_.pointCount(); }
    // Point i, 1 to pointCount().
    const LatticePoint& point(int index) const { return points_[static_cast<std::size_t>(index)]; }
    LatticePos cellXY(int index) const { return {point(index).column, point(index).row}; }
    int cellStep(int index) const { return point(index).step; }
    const CellGrid& cellGrid() const { return grid_; }
    const LatticeMask& latticeMask() const { return mask_; }
    // Whether index names a nozzle of this board.
    bool isNozzle(int index) const;

    // List2: every step value with the pattern "0"; List3: every prohibited nozzle with "000".
    std::vector<std::string> list2() const;
    std::vector<std::string> list3() const;
    std::vector<int> prohibited() const;

    // Each edge between neighbouring nozzles once.
    const std::vector<Segment>& edges() const { return edges_; }
    // Line1(0..2N+1) with Label3, and Line2(0..4N+2) with Label2.
    const std::vector<GridLine>& rowLines() const { return rowLines_; }
    const std::vector<GridLine>& columnLines() const { return columnLines_; }

private:
    friend class BoardBuilder;

    LatticeMetrics metrics_;
    std::vector<LatticePoint> points_; // item 0 is no point
    CellGrid grid_;
    LatticeMask mask_;
    std::vector<Segment> edges_;
    std::vector<GridLine> rowLines_;
    std::vector<GridLine> columnLines_;
};

// A new board: every point draws its step, int(r * 2.99), and with prohibitedNozzles every nozzle
// then draws whether it is prohibited, int(r * 6) == 0, in point order.
LatticeBoard BuildRandomBoard(int size, bool prohibitedNozzles, shell::RandomSource& random);

// A saved board: a step per point (steps[i - 1] for point i) and the prohibited points; no draws.
LatticeBoard BuildSavedBoard(int size, const std::vector<int>& steps, const std::vector<int>& prohibited);

// The ring number of a position: the larger of |r| and (|c| + |r|) / 2 rounded up.
int RingNumber(int column, int row);

} // namespace lattice
