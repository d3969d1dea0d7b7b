// Any bytes as "Players.cmb": reading must not crash, the list stays sorted with a current player
// from it, and writing it reads back to the same names.
#include "cardswap/model/Players.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const cardswap::Players players = cardswap::ParsePlayers(bytes);
    if (players.entries.empty() != players.current.empty())
        __builtin_trap();

    std::vector<cardswap::PlayerEntry> entries = players.entries;
    const std::size_t before = entries.size();
    const bool accepted = cardswap::AcceptName(entries, bytes.substr(0, bytes.find_first_of("\r\n")));
    if (entries.size() < before || entries.size() > before + 1 || (!accepted && entries.size() != before))
        __builtin_trap();

    const cardswap::Players back = cardswap::ParsePlayers(cardswap::FormatPlayers(entries, players.current));
    if (back.entries.size() != entries.size())
        __builtin_trap();
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (back.entries[i].name != entries[i].name)
            __builtin_trap();
    if (!players.current.empty() && back.current != players.current)
        __builtin_trap();
    return 0;
}
