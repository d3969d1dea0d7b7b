#pragma once

#include "shell/model/DateTime.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace shell {

// Value v (0..61) of a date or time field is coded by IdAlphabet[v].
inline constexpr std::string_view IdAlphabet =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

using GameId = std::string;

// The longest identifier a game keeps: a typed one names its saved game's file, and a file name
// holds at most 255 bytes, four of them the extension.
inline constexpr std::size_t MaxGameIdLength = 251;

// The identifier of a new game: one character per field of "yyMMddhhmmss" (year, month, day,
// hour, minute, second). A year 62..99 has no character, which leaves five.
GameId DateCode(const DateTime& now);

} // namespace shell
