/*
 * Keeps track of the swatch being edited by the one border that is missing. A click in either
 * group makes that swatch the target, clears the other group's target and sets the borders of both
 * groups anew, so at most one is missing at a time. An index out of range changes nothing.
 */
#include "chipchain/model/SwatchEdit.h"

namespace chipchain {

void SwatchBorders::reset()
{
    deck_.fill(true);
    chip_.fill(true);
}

void SwatchBorders::clickDeck(int index, EditTargets& targets)
{
    if (index < 0 || index >= static_cast<int>(deck_.size()))
        return;
    targets.DeckSwatch = index;
    // Read before reset(), which would turn it to true and lose whether this click is the second.
    const bool had = deck_[static_cast<std::size_t>(index)];
    reset();
    deck_[static_cast<std::size_t>(index)] = !had;
    targets.ChipSwatch = -1;
}

void SwatchBorders::clickChip(int index, EditTargets& targets)
{
    if (index < 0 || index >= static_cast<int>(chip_.size()))
        return;
    targets.ChipSwatch = index;
    const bool had = chip_[static_cast<std::size_t>(index)];
    reset();
    chip_[static_cast<std::size_t>(index)] = !had;
    targets.DeckSwatch = -1;
}

void SwatchBorders::restoreDeck(int index)
{
    if (index >= 0 && index < static_cast<int>(deck_.size()))
        deck_[static_cast<std::size_t>(index)] = true;
}

void SwatchBorders::restoreChip(int index)
{
    if (index >= 0 && index < static_cast<int>(chip_.size()))
        chip_[static_cast<std::size_t>(index)] = true;
}

} // namespace chipchain
