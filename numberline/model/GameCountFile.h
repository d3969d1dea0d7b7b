#pragma once

#include <optional>
#include <string>

namespace numberline {

// "QG.inf", the number of stored games: one number in print form and CR LF (" 4 ").
// A missing or unreadable file, or one that holds no number, counts 0 games, and so does a
// negative count or one beyond 16 bits: a Save would otherwise write at a record that cannot be.
int ReadGameCount(const std::optional<std::string>& bytes);
std::string FormatGameCount(int count);

} // namespace numberline
