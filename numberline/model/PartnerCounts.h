#pragma once

#include <array>
#include <string>

namespace numberline {

// Per cell, 1 plus the circles of its colour on its row, its column and its two diagonals.
using PartnerCounts = std::array<int, 100>;

// "qwe.txt": ten lines of ten counts, each as two digits and a blank, ended by CR LF.
std::string FormatPartnerCounts(const PartnerCounts& counts);

} // namespace numberline
