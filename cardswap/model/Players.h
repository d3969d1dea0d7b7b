#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The card games' players, "Players.cmb": one line per nick name in list order, the name, ", " and
// the entry's number printed as a number; the current player's entry has 0, the others 1, 2, 3...
namespace cardswap {

// The nick-name box takes at most 255 characters and lists at most 32767 names (its list counts
// in 16 bits); a line is a name, ", " and a number of at most five digits in print form, CR LF.
inline constexpr std::size_t MaxNickNameLength = 255;
inline constexpr std::size_t MaxPlayers = 32767;
inline constexpr std::size_t MaxPlayersLineLength = MaxNickNameLength + 2 + 7;
inline constexpr std::size_t MaxPlayersBytes = MaxPlayers * (MaxPlayersLineLength + 2);

// Whether the bytes can be a players file: no line longer than an entry.
bool FitsPlayers(std::string_view bytes);

struct PlayerEntry {
    std::string name;
    long long number = 0;

    friend bool operator==(const PlayerEntry&, const PlayerEntry&) = default;
};

// The list of the nick-name box, kept sorted alphabetically (case aside), and the current player.
struct Players {
    std::vector<PlayerEntry> entries;
    std::string current;
};

// Every line is split at its last comma, so a name holding a comma reads back; the name loses the
// blanks around it and the number is read from the rest. Lines without a comma or a name are no
// entry. The current player is the last entry numbered 0, else the first; a missing or empty file
// gives no entries and an empty current player.
Players ParsePlayers(std::string_view bytes);

// Puts an entry at its sorted place, after the entries that sort equal to it.
void AddSorted(std::vector<PlayerEntry>& entries, PlayerEntry entry);

// The OK of the nick-name box with the typed text: false (the box stays open) for an empty name;
// otherwise the trimmed name is added unless an entry equals it (case counts), and the box hides.
bool AcceptName(std::vector<PlayerEntry>& entries, std::string_view typed);

// The file for the list with the current player's text: an entry equal to it once trimmed gets 0,
// every other the next of 1, 2, 3 in list order.
std::string FormatPlayers(const std::vector<PlayerEntry>& entries, std::string_view current);

} // namespace cardswap
