#include "numberline/model/BoardEncoding.h"

#include <utility>

namespace numberline {

GameRecord EncodeBoard(std::string_view identifier, const Board& board)
{
    struct Entry {
        int n, k, c;
    };
    // The number (0 for a free cell), twice the colour number, the cell.
    std::array<Entry, Board::CellCount> e{};
    for (std::size_t i = 0; i < e.size(); ++i)
        e[i] = {board.cells[i].number, 2 * board.cells[i].color, static_cast<int>(i)};

    // The first later twin of each cell drops to set 1.
    for (std::size_t a = 0; a + 1 < e.size(); ++a) {
        for (std::size_t b = a + 1; b < e.size(); ++b) {
            if (e[b].k == e[a].k && e[b].n == e[a].n) {
                --e[b].k;
                break;
            }
        }
    }
    // The plain exchange sort, not a stable one: where it leaves equal entries decides which
    // free cell goes to which slot.
    for (std::size_t a = 0; a + 1 < e.size(); ++a) {
        for (std::size_t b = a + 1; b < e.size(); ++b) {
            if (e[b].k < e[a].k || (e[b].k == e[a].k && e[b].n < e[a].n))
                std::swap(e[a], e[b]);
        }
    }

    GameRecord record;
    record.identifier = RecordIdentifier(identifier);
    for (std::size_t t = 0; t < e.size(); ++t)
        record.cellBytes[t] = static_cast<std::uint8_t>(e[t].c + CellByteBase);
    return record;
}

} // namespace numberline
