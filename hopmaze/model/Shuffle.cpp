/*
 * Makes the random layout and start column, drawing from the caller's source.
 */
#include "hopmaze/model/Shuffle.h"

#include <numeric>
#include <utility>

namespace hopmaze {

std::vector<int> Garmider(shell::RandomSource& random, int rows, int columns)
{
    const int n = rows * columns;
    std::vector<int> pieceCell(static_cast<std::size_t>(n) + 1);
    // Piece k starts on cell k. Swapping only exchanges cells, so no cell is lost or held twice.
    std::iota(pieceCell.begin(), pieceCell.end(), 0);
    for (int swap = 0; swap < ShuffleSwaps; ++swap) {
        const int a = shell::RandomInt(random, n);
        const int b = shell::RandomInt(random, n);
        std::swap(pieceCell[static_cast<std::size_t>(a)], pieceCell[static_cast<std::size_t>(b)]);
    }
    return pieceCell;
}

int RandomStartColumn(shell::RandomSource& random, int columns)
{
    return shell::RandomInt(random, columns);
}

} // namespace hopmaze
