/*
 * Reads the players file into a sorted list with a current name, takes in newly typed names, and
 * writes the list back. ParsePlayers and AcceptName both insert through AddSorted, which needs a
 * list that is already sorted. The stored numbers serve only to find the current player on
 * reading; FormatPlayers works them out anew.
 */
#include "cardswap/model/Players.h"

#include "shell/model/Text.h"

#include <algorithm>

namespace cardswap {

namespace {

char Folded(char c)
{
    // Only A to Z are folded; other bytes keep their value.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SortsBefore(const std::string& a, const std::string& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // Compared as unsigned, so bytes above 127 sort after the letters even where char is
        // signed.
        return static_cast<unsigned char>(Folded(x)) < static_cast<unsigned char>(Folded(y));
    });
}

} // namespace

bool FitsPlayers(std::string_view bytes)
{
    return shell::LinesAtMost(bytes, MaxPlayersLineLength);
}

Players ParsePlayers(std::string_view bytes)
{
    Players players;
    for (const std::string& line : shell::SplitLines(bytes)) {
        const std::size_t comma = line.rfind(',');
        if (comma == std::string::npos)
            continue;
        std::string name = shell::Trim(std::string_view(line).substr(0, comma));
        if (name.empty())
            continue;
        AddSorted(players.entries,
                  {std::move(name), shell::ReadNumber(std::string_view(line).substr(comma + 1))});
    }
    // The search runs backwards over the sorted list, not the file order: with both Zoe and Adam
    // numbered 0, Zoe is current.
    const auto current = std::find_if(players.entries.rbegin(), players.entries.rend(),
                                      [](const PlayerEntry& e) { return e.number == 0; });
    if (current != players.entries.rend())
        players.current = current->name;
    else if (!players.entries.empty())
        players.current = players.entries.front().name;
    return players;
}

void AddSorted(std::vector<PlayerEntry>& entries, PlayerEntry entry)
{
    const auto place = std::upper_bound(
        entries.begin(), entries.end(), entry,
        [](const PlayerEntry& a, const PlayerEntry& b) { return SortsBefore(a.name, b.name); });
    entries.insert(place, std::move(entry));
}

bool AcceptName(std::vector<PlayerEntry>& entries, std::string_view typed)
{
    std::string name = shell::Trim(typed);
    if (name.empty())
        return false;
    const bool known =
        std::any_of(entries.begin(), entries.end(), [&](const PlayerEntry& e) { return e.name == name; });
    // The 0 does not make the new name current in the file, as FormatPlayers ignores stored
    // numbers.
    if (!known)
        AddSorted(entries, {std::move(name), 0});
    return true;
}

std::string FormatPlayers(const std::vector<PlayerEntry>& entries, std::string_view current)
{
    std::string out;
    long long next = 0;
    for (const PlayerEntry& entry : entries) {
        // Only the other entries advance next: Ann, Bob, Cy with Bob current get 1, 0, 2.
        const long long number = shell::Trim(entry.name) == current ? 0 : ++next;
        out += entry.name + ", " + shell::PrintNumber(number) + "\r\n";
    }
    return out;
}

} // namespace cardswap
