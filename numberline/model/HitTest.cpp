/*
 * Finds the circle under a click in two steps: the grid position by division, then a distance test
 * against that one circle.
 */
#include "numberline/model/HitTest.h"

#include <cmath>

namespace numberline {

std::optional<int> HitCell(const CellTemplate& tmpl, double x, double y)
{
    const double l0 = tmpl.circle.left, t0 = tmpl.circle.top;
    const double w = tmpl.circle.width, h = tmpl.circle.height;
    // With the default template, x = 450 gives (270 + 534.6) / 570 = 1.41, so column 0.
    const int column = static_cast<int>(std::floor((x - l0 + 0.99 * w) / (w + CircleGap))) - 1;
    const int row = static_cast<int>(std::floor((y - t0 + 0.99 * h) / (h + CircleGap))) - 1;
    if (column < 0 || column > 9 || row < 0 || row > 9)
        return std::nullopt;
    const double cx = l0 + column * (w + CircleGap) + w / 2;
    const double cy = t0 + row * (h + CircleGap) + h / 2;
    // Comparing squares avoids a root; a click exactly on the rim misses.
    if ((x - cx) * (x - cx) + (y - cy) * (y - cy) >= w * w / 4)
        return std::nullopt;
    return 10 * row + column;
}

} // namespace numberline
