#pragma once

#include <vector>

namespace numberline {

// The 54 lines of the board that are scored, each a list of cell indices in walking order: the
// rows, the columns, the falling diagonals from the left edge (from the bottom up) and from the top
// edge, the rising diagonals above and below the long one. The corners' one-cell diagonals are no
// lines.
const std::vector<std::vector<int>>& ScoringLines();

} // namespace numberline
