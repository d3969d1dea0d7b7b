/*
 * Builds the table of scoring lines on the first call and hands out that same table afterwards.
 * Each pair of loops walks one family: 10 rows, 10 columns, 17 falling and 17 rising diagonals.
 */
#include "numberline/model/ScoringLines.h"

namespace numberline {

namespace {

int CellAt(int row, int column)
{
    return 10 * row + column;
}

std::vector<std::vector<int>> MakeLines()
{
    std::vector<std::vector<int>> lines;
    for (int r = 0; r <= 9; ++r) {
        auto& line = lines.emplace_back();
        for (int c = 0; c <= 9; ++c)
            line.push_back(CellAt(r, c));
    }
    for (int c = 0; c <= 9; ++c) {
        auto& line = lines.emplace_back();
        for (int r = 0; r <= 9; ++r)
            line.push_back(CellAt(r, c));
    }
    // n is the row on the left edge: 8 gives cells 80 and 91, 0 the long diagonal from 0 to 99,
    // which the next loop therefore leaves out.
    for (int n = 8; n >= 0; --n) {
        auto& line = lines.emplace_back();
        for (int l = 0; l <= 9 - n; ++l)
            line.push_back(CellAt(n + l, l));
    }
    for (int l = 1; l <= 8; ++l) {
        auto& line = lines.emplace_back();
        for (int m = 0; m <= 9 - l; ++m)
            line.push_back(CellAt(m, l + m));
    }
    for (int s = 1; s <= 9; ++s) {
        auto& line = lines.emplace_back();
        for (int m = 0; m <= s; ++m)
            line.push_back(CellAt(m, s - m));
    }
    for (int l = 1; l <= 8; ++l) {
        auto& line = lines.emplace_back();
        // Row and column add up to s here, so l = 8 gives s = 17 and the cells 89 and 98.
        const int s = l + 9;
        for (int c = 9; c >= l; --c)
            line.push_back(CellAt(s - c, c));
    }
    return lines;
}

} // namespace

const std::vector<std::vector<int>>& ScoringLines()
{
    static const std::vector<std::vector<int>> lines = MakeLines();
    return lines;
}

} // namespace numberline
