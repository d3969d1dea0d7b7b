#pragma once

#include "numberline/model/CellTemplate.h"

#include <optional>

namespace numberline {

// The cell whose circle a board-frame click at (x, y) twips lands on: the band of a column runs
// from 0.99 of a circle width left of the next circle's edge, and the click must lie strictly
// inside the circle of that band. Nothing outside the ten rows and columns.
std::optional<int> HitCell(const CellTemplate& tmpl, double x, double y);

} // namespace numberline
