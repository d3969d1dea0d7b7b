#pragma once

#include "shell/model/DateTime.h"

#include <string>
#include <string_view>

namespace shell {

// Value v (0..61) of a date or time field is coded by IdAlphabet[v].
inline constexpr std::string_view IdAlphabet =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

using GameId = std::string;

// The identifier of a new game: one character per field of "yyMMddhhmmss" (year, month, day,
// hour, minute, second). A year 62..99 has no character, which leaves five.
GameId DateCode(const DateTime& now);

} // namespace shell
