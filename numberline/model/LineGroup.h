#pragma once

#include <array>

namespace numberline {

// The circles of the colour under test on the line under test, in line order.
struct LineBuf {
    int count = 0;
    std::array<int, 10> cells{};
    std::array<int, 10> numbers{};
    int sum = 0;

    void add(int cell, int number)
    {
        cells[static_cast<std::size_t>(count)] = cell;
        numbers[static_cast<std::size_t>(count)] = number;
        ++count;
        sum += number;
    }
};

// Whether a group is completed: its numbers add up to a multiple of 10 (more than one circle), or
// are an equal pair, or run on by one from each to the next once sorted. The sort puts the
// group's cells into that order too.
bool GroupCompleted(LineBuf& buf);

} // namespace numberline
