#pragma once

#include <vector>

// The three check values of a saved game, which tell a file changed by hand from one the program
// wrote. Every product and sum is taken in 64 bits, so any game the program saves opens again.
namespace hopmaze {

inline constexpr long long CheckModulus = 65521;

// (R x S) x (C x M) mod Q.
long long SizeCheck(int rows, int startColumn, int columns, int moveCount);
// Whether R x S and C x M each lie in the 16-bit range. A game beyond it (more than 2047 hops on
// 16 columns) is refused on reading, so it is not saved either.
bool SizeFitsSixteenBits(int rows, int startColumn, int columns, int moveCount);
// The sum over i = 1..count of (values(i) x i) mod Q: the layout's cells, or the hops.
long long WeightedCheck(const std::vector<int>& values, int count);

} // namespace hopmaze
