/*
 * Lays out the board in twips from its row and column counts. CellSize comes first, since the box
 * and the chip templates are computed from its result.
 */
#include "chipchain/model/BoardGeometry.h"

#include "shell/model/Text.h"

#include <algorithm>

namespace chipchain {

int CellSize(int rows, int cols)
{
    if (rows <= 0 || cols <= 0)
        return 0;
    const long long across = shell::RoundHalfEven(7500.0 / cols);
    const long long down = shell::RoundHalfEven(7500.0 / rows);
    return static_cast<int>(std::min(across, down));
}

BoxPlace BoardBoxPlace(const GameParameters& params, int cellSize)
{
    // A size of 0 drops the counts too, leaving a 40-twip box.
    const int cols = cellSize > 0 ? params.Cols : 0;
    const int rows = cellSize > 0 ? params.Rows : 0;
    BoxPlace box;
    box.width = cellSize * cols + 40.0;
    box.height = cellSize * rows + 40.0;
    // With 30 rows, 10 columns and cells of 250, left is 2500 + 50 = 2550.
    box.left = static_cast<double>(shell::RoundHalfEven((7500.0 - cellSize * cols) / 2)) + 50;
    box.top = 50;
    return box;
}

ChipTemplates ScaledTemplates(int cellSize)
{
    ChipTemplates t;
    t.circle = 330.0f / 375.0f * static_cast<float>(cellSize);
    t.label = 195.0f / 375.0f * static_cast<float>(cellSize);
    t.labelPoints = 8.0f / 195.0f * t.label;
    return t;
}

int ArchStart(int cols, int chips)
{
    // 12 columns and 5 chips give 4.5, which rounds to the even 4.
    return static_cast<int>(shell::RoundHalfEven((cols - chips + 2) / 2.0));
}

} // namespace chipchain
