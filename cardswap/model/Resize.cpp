#include "cardswap/model/CardTable.h"

#include "cardswap/model/Geometry.h"

namespace cardswap {

std::optional<TableSize> CardTable::Resize(TableWindow& window, double mainWidth, double mainHeight,
                                           double playTop, double screenWidth)
{
    const auto layout = ResizeGrid(edition_, state.TableOption, mainWidth, mainHeight, playTop, screenWidth);
    if (!layout)
        return std::nullopt;
    const CardGrid& g = layout->cards;
    // A window too small for a card keeps its cards as they were.
    if (state.DealCount == 0 || g.width < 0 || g.height < 0)
        return layout->size;

    state.Image1[0].width = g.width;
    state.Image1[0].height = g.height;
    for (int r = 1; r <= rowCount(); ++r)
        for (int c = 1; c <= Columns; ++c) {
            const int n = state.TableGrid[r][c];
            if (n < 1 || n > MaxCards || !state.Image1[n].loaded)
                continue;
            CardImage& image = state.Image1[n];
            // A selected card stays shrunk, so deselecting it gives it the new size.
            const double shrink = image.selected ? 1.2 : 1.0;
            image.width = g.width / shrink;
            image.height = g.height / shrink;
            image.left = g.leftOf(c);
            image.top = g.topOf(r);
            window.imageChanged(n);
        }
    return layout->size;
}

} // namespace cardswap
