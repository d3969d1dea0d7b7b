#pragma once

#include "lattice/model/LatticeMetrics.h"

#include <string>
#include <vector>

namespace lattice {

// A menu group of which exactly one item is chosen: that one is ticked and greyed, the others
// unticked and enabled.
class OptionGroup {
public:
    OptionGroup(int count, int chosen)
        : count_(count)
        , chosen_(chosen)
    {
    }
    int count() const { return count_; }
    int chosen() const { return chosen_; }
    bool ticked(int item) const { return item == chosen_; }
    bool enabled(int item) const { return item != chosen_; }
    // Out-of-range items choose nothing.
    void choose(int item)
    {
        if (item >= 0 && item < count_)
            chosen_ = item;
    }

private:
    int count_;
    int chosen_;
};

// The Tools menu's choices, read at the next New (the piece colours at every move).
struct LatticeOptions {
    OptionGroup size{MaxSize - MinSize + 1, 7 - MinSize}; // "&4" to "&9"
    OptionGroup prohibited{2, 0};                         // "Prohibited Nozzles", "No Prohibited Nozzles"
    OptionGroup initial{2, 0}; // "Random Initial ChessPiece ", "Wished Initial ChessPiece "
    OptionGroup colour{2, 0};  // "One ChessPieces Color", "Different ChessPieces Color"
    bool grid = false;         // "&Grid"

    int boardSize() const { return size.chosen() + MinSize; }
    bool prohibitedNozzles() const { return prohibited.chosen() == 0; }
    bool randomInitial() const { return initial.chosen() == 0; }
    bool differentColours() const { return colour.chosen() == 1; }
};

// NewGameSettings (List4) as New records it: the size, "-1" when attempt 0 is selected or "0",
// then for each pair the enabled state of its first item, "-1" or "0".
std::vector<std::string> NewGameSettings(const LatticeOptions& options, int selectedAttempt);

} // namespace lattice
