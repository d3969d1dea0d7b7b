#pragma once

#include <vector>

// The three check values of a saved game, which tell a file changed by hand from one the program
// wrote. Every product and sum is taken in 64 bits, so any game the program saves opens again.
namespace hopmaze {

inline constexpr long long CheckModulus = 65521;

// (R x S) x (C x M) mod Q.
long long SizeCheck(int rows, int startColumn, int columns, int moveCount);
// The sum over i = 1..count of (values(i) x i) mod Q: the layout's cells, or the hops.
long long WeightedCheck(const std::vector<int>& values, int count);

} // namespace hopmaze
