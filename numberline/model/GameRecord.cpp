/*
 * Converts a game record between its byte layout and a deal order. Parsing takes the bytes as they
 * come, and DealOrderOf is where bad cell bytes are rejected.
 */
#include "numberline/model/GameRecord.h"

#include "shell/model/Text.h"

namespace numberline {

std::string RecordIdentifier(std::string_view typed)
{
    return shell::PadRight(shell::Trim(typed), IdentifierSize);
}

std::string DefaultIdentifier(const shell::DateTime& now)
{
    return shell::FormatDateTime(now, "MMddyy_hhmm");
}

GameRecord ParseGameRecord(std::string_view bytes)
{
    GameRecord record;
    record.identifier = std::string(bytes.substr(0, IdentifierSize));
    // Cell bytes run up to 48 + 99 = 147, which a signed char holds as a negative number; the cast
    // restores the value.
    for (int t = 0; t < SlotCount; ++t)
        record.cellBytes[static_cast<std::size_t>(t)] =
            static_cast<std::uint8_t>(bytes[IdentifierSize + static_cast<std::size_t>(t)]);
    return record;
}

std::string FormatGameRecord(const GameRecord& record)
{
    // Padding keeps the first cell byte at offset 16.
    std::string bytes = shell::PadRight(record.identifier, IdentifierSize);
    for (std::uint8_t cell : record.cellBytes)
        bytes += static_cast<char>(cell);
    return bytes;
}

std::optional<DealOrder> DealOrderOf(const GameRecord& record)
{
    DealOrder order{};
    // Byte 48 becomes cell 1 and byte 147 becomes cell 100.
    for (std::size_t t = 0; t < order.size(); ++t)
        order[t] = record.cellBytes[t] - CellByteBase + 1;
    if (!IsDealOrder(order))
        return std::nullopt;
    return order;
}

} // namespace numberline
