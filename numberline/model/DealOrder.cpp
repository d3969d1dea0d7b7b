/*
 * Makes and checks deal orders. Shuffling starts from the identity and only swaps entries, so its
 * result is a permutation whatever the draws are.
 */
#include "numberline/model/DealOrder.h"

#include <numeric>
#include <utility>

namespace numberline {

bool IsDealOrder(const DealOrder& order)
{
    std::array<bool, 101> seen{};
    for (const int cell : order) {
        // The range tests come first and keep the index inside seen. A hundred values in range
        // without a repeat must cover every cell.
        if (cell < 1 || cell > 100 || seen[static_cast<std::size_t>(cell)])
            return false;
        seen[static_cast<std::size_t>(cell)] = true;
    }
    return true;
}

DealOrder IdentityDealOrder()
{
    DealOrder order{};
    std::iota(order.begin(), order.end(), 1);
    return order;
}

DealOrder ShuffleDealOrder(shell::RandomSource& random)
{
    DealOrder order = IdentityDealOrder();
    for (int k = 0; k < 500; ++k) {
        const int a = shell::RandomInt(random, 100);
        const int b = shell::RandomInt(random, 100);
        std::swap(order[static_cast<std::size_t>(a - 1)], order[static_cast<std::size_t>(b - 1)]);
    }
    return order;
}

} // namespace numberline
