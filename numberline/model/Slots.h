#pragma once

namespace numberline {

// The hundred circles of a game in their fixed slot order s = 1 to 100: colour 1 set 1 numbers 1
// to 10, colour 1 set 2 numbers 1 to 10, colour 2 set 1, and so on.
inline constexpr int SlotCount = 100;

constexpr int SlotColor(int s)
{
    return (s - 1) / 20 + 1;
}

constexpr int SlotSet(int s)
{
    return ((s - 1) / 10) % 2 + 1;
}

constexpr int SlotNumber(int s)
{
    return (s - 1) % 10 + 1;
}

} // namespace numberline
