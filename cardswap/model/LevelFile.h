#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// murrel's "Level.txt": the ticked level item, kept from one run to the next.
namespace cardswap {

enum class Level { Beginner = 1, Intermediate = 2, Expert = 3 };

// The file is one level digit in print form and CR LF: " 3 " and a line end.
inline constexpr std::size_t MaxLevelFileBytes = 5;

// The first number of the file: 1 Beginner, 2 Intermediate, anything else (a missing file or
// one that does not start with a number included) Expert.
Level ParseLevelFile(std::string_view bytes);
// One line: the level as a printed number, " 1 " and a line end.
std::string FormatLevelFile(Level level);

// Target cards in play: 13, 26 or 52.
int LevelCardsOf(Level level);

} // namespace cardswap
