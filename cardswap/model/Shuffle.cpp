/*
 * Deals a run of consecutive card numbers into random slots, probing past those already taken.
 */
#include "cardswap/model/Shuffle.h"

namespace cardswap {

void ShuffleInto(std::array<int, MaxCards + 1>& layout, shell::RandomSource& random, int firstSlot, int count,
                 int firstCard)
{
    std::array<bool, MaxCards + 1> taken{};
    const int lastSlot = firstSlot + count - 1;
    for (int j = 0; j < count; ++j) {
        const int r = firstSlot - 1 + shell::RandomInt(random, count);
        int slot = r;
        while (slot <= lastSlot && taken[slot])
            ++slot;
        // The restart at firstSlot must find a gap, as only j of the count slots are taken so far.
        if (slot > lastSlot) {
            slot = firstSlot;
            while (taken[slot])
                ++slot;
        }
        taken[slot] = true;
        layout[slot] = firstCard + j;
    }
}

} // namespace cardswap
