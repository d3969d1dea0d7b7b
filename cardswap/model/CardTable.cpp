/*
 * Prepares the table's state before a deal and counts the suits lying in each row after it.
 * PrepareNew fixes CardCount, from which rows are later derived at 13 cards each. CardsTags sets
 * CardCount back to 104, so it belongs before PrepareNew, or a 52-card game would lose its size.
 */
#include "cardswap/model/CardTable.h"

#include <algorithm>

namespace cardswap {

CardTable::CardTable(Edition edition, shell::RandomSource& random)
    : edition_(edition)
    , random_(random)
{
}

void CardTable::CardsTags()
{
    for (int i = 1; i <= MaxCards; ++i)
        state.FaceTags[i] = FaceTag(i);
    state.CardCount = MaxCards;
}

void CardTable::PrepareNew(std::optional<CardSetOption> ticked)
{
    state.GameFinished = false;
    state.dealMode = DealMode::New;
    if (edition_ == Edition::Pellow) {
        state.TableOption = ticked;
        state.CardCount = ticked == CardSetOption::OneSet ? 52 : MaxCards;
    } else {
        // pellowone and murrel always lie two packs and keep no option.
        state.TableOption.reset();
        state.CardCount = MaxCards;
    }
}

void CardTable::PrepareNew(Level ticked)
{
    PrepareNew(std::nullopt);
    state.LevelCards = LevelCardsOf(ticked);
}

int CardTable::rowCount() const
{
    // murrel's front layer has four rows; its CardCount counts both layers.
    if (edition_ == Edition::Murrel)
        return 4;
    // 52 cards give 4 rows and 104 give 8; the clamp keeps the result within the grids.
    return std::clamp(state.CardCount / Columns, 0, MaxRows);
}

void CardTable::CardInRow1()
{
    for (int r = 1; r <= std::clamp(state.CardCount / Columns, 0, MaxRows); ++r) {
        auto& counts = state.SuitCounts[r];
        counts.fill(0);
        for (int c = 1; c <= Columns; ++c) {
            const int card = state.TableGrid[r][c];
            // Skips empty or out-of-range cells, which have no suit block to index.
            if (card >= 1 && card <= MaxCards)
                ++counts[SuitBlock(card)];
        }
    }
}

} // namespace cardswap
