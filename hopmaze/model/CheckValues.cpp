/*
 * Computes the numbers that tie a saved game's size, layout and hops together, once for writing a
 * file and again for comparing on reading.
 */
#include "hopmaze/model/CheckValues.h"

namespace hopmaze {

long long SizeCheck(int rows, int startColumn, int columns, int moveCount)
{
    const long long size = static_cast<long long>(rows) * startColumn;
    const long long moves = static_cast<long long>(columns) * moveCount;
    return size * moves % CheckModulus;
}

bool SizeFitsSixteenBits(int rows, int startColumn, int columns, int moveCount)
{
    constexpr long long Max = 32767;
    return static_cast<long long>(rows) * startColumn <= Max &&
           static_cast<long long>(columns) * moveCount <= Max;
}

long long WeightedCheck(const std::vector<int>& values, int count)
{
    long long sum = 0;
    // Each product is reduced but the sum is not, so the result can exceed CheckModulus: 256 x 256
    // adds 15.
    for (int i = 1; i <= count; ++i)
        sum += static_cast<long long>(values[static_cast<std::size_t>(i)]) * i % CheckModulus;
    return sum;
}

} // namespace hopmaze
