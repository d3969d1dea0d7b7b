#pragma once

#include "shell/model/Random.h"

#include <array>

namespace numberline {

// A permutation of 1 to 100: slot s puts its circle on cell order[s - 1] - 1.
using DealOrder = std::array<int, 100>;

// Whether every cell index 1 to 100 occurs exactly once.
bool IsDealOrder(const DealOrder& order);

// Slot s on cell s - 1.
DealOrder IdentityDealOrder();

// A new game's order: from the identity, 500 swaps of two positions a and b, each drawn from 1 to
// 100 (a = b leaves the order as it is).
DealOrder ShuffleDealOrder(shell::RandomSource& random);

} // namespace numberline
