#pragma once

#include "lattice/model/LatticeBoard.h"

#include <string>

namespace lattice {

// "hsA.eee", written at every build and read by nothing: per point its index, column and row in
// print form, then "False" (its label is hidden) and "True" for a nozzle or "False", CR LF.
std::string FormatBoardDump(const LatticeBoard& board);

} // namespace lattice
