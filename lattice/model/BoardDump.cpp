/*
 * Turns a built board into text by walking its points from 1 in build order; the 24 bytes reserved
 * per point save regrowth and set no limit.
 */
#include "lattice/model/BoardDump.h"

#include "shell/model/Text.h"

namespace lattice {

std::string FormatBoardDump(const LatticeBoard& board)
{
    std::string out;
    out.reserve(static_cast<std::size_t>(board.pointCount()) * 24);
    for (int i = 1; i <= board.pointCount(); ++i) {
        const LatticePoint& p = board.point(i);
        out += shell::PrintNumber(i);
        out += shell::PrintNumber(p.column);
        out += shell::PrintNumber(p.row);
        out += "False";
        out += p.nozzle ? "True" : "False";
        out += "\r\n";
    }
    return out;
}

} // namespace lattice
