#pragma once

#include "cardswap/model/CardTable.h"

#include "shell/model/Random.h"

namespace cardswap {

// Shuffles cards firstCard .. firstCard + count - 1 into the slots firstSlot .. firstSlot + count - 1
// of layout: each card draws a slot and takes the first free one from there upward, wrapping to the
// first slot of the range, so every slot gets exactly one card.
void ShuffleInto(std::array<int, MaxCards + 1>& layout, shell::RandomSource& random, int firstSlot, int count,
                 int firstCard);

} // namespace cardswap
