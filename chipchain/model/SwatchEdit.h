#pragma once

#include <array>

namespace chipchain {

// The edit targets the Options dialog and the colour dialog share: the deck swatch (0 to 9) or
// the chip swatch (0 or 1) whose colour is being edited, -1 for none, and whether the last pick
// in the colour dialog was on the ring. They live as long as the program.
struct EditTargets {
    int DeckSwatch = -1;
    int ChipSwatch = -1;
    int RingPick = 0;
};

// The borders of the Options swatches: a swatch clicked loses its border (the one being edited)
// or, clicked again, gets it back; every other swatch has it.
class SwatchBorders {
public:
    SwatchBorders() { reset(); }

    void clickDeck(int index, EditTargets& targets);
    void clickChip(int index, EditTargets& targets);
    // The colour dialog's OK gives the edited swatch its border again.
    void restoreDeck(int index);
    void restoreChip(int index);

    bool deckBorder(int index) const { return deck_[static_cast<std::size_t>(index)]; }
    bool chipBorder(int index) const { return chip_[static_cast<std::size_t>(index)]; }

private:
    void reset();
    std::array<bool, 10> deck_{};
    std::array<bool, 2> chip_{};
};

// A deck swatch k and its caption are enabled while k is below the deck colour count.
inline bool DeckSwatchEnabled(int k, int colors)
{
    return k < colors;
}

} // namespace chipchain
