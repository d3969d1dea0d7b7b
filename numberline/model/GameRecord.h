#pragma once

#include "numberline/model/DealOrder.h"
#include "numberline/model/Slots.h"
#include "shell/model/DateTime.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace numberline {

inline constexpr std::size_t RecordSize = 116;
inline constexpr std::size_t IdentifierSize = 16;
// A cell byte is the board cell index plus this.
inline constexpr int CellByteBase = 48;

// One record of "HS.pos": the identifier, then for each slot of the deal order the cell its
// circle stands on.
struct GameRecord {
    std::string identifier; // IdentifierSize bytes, padded with blanks
    std::array<std::uint8_t, SlotCount> cellBytes{};

    friend bool operator==(const GameRecord&, const GameRecord&) = default;
};

// The identifier as a record stores it: trimmed of blanks, left-aligned in 16 characters.
std::string RecordIdentifier(std::string_view typed);

// What the Save panel offers: the time of the save as "MMddyy_hhmm".
std::string DefaultIdentifier(const shell::DateTime& now);

// bytes holds at least RecordSize bytes; the rest is not read.
GameRecord ParseGameRecord(std::string_view bytes);
std::string FormatGameRecord(const GameRecord& record);

// Nothing when the cell bytes are not each of the 100 cells once: a damaged record would leave
// cells empty or point off the board.
std::optional<DealOrder> DealOrderOf(const GameRecord& record);

} // namespace numberline
