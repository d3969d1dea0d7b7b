#pragma once

#include "numberline/model/GameRecord.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace numberline {

// The count of "QG.inf" is a 16-bit number.
inline constexpr int MaxStoredGames = 32767;
// "QG.inf" is a 16-bit count in print form and CR LF (" 32767 " and a line end); "HS.pos" holds
// no more records than that count can number, for a save adds one after the last stored and a
// delete keeps the length.
inline constexpr std::size_t MaxCountFileBytes = 9;
inline constexpr std::size_t MaxStoreBytes = MaxStoredGames * RecordSize;

// "QG.inf": the count in print form, then CR LF.
std::string FormatGameCount(int count);
// The number at the start of the text, one beyond the 16-bit range as the most the store can hold;
// nothing when the text gives no count (empty, not a number, or negative).
std::optional<int> ParseGameCount(std::string_view text);

// "HS.pos" as bytes, with the count "QG.inf" gives: the stored games are records 1 to count, and
// only whole records count, so a short file lists, saves and deletes what it really holds. Bytes
// beyond the last stored record are stale and kept as they are. Without a count every whole record
// is a stored game: a game deleted earlier may come back, but the next Save can never write over a
// stored one.
class GameStore {
public:
    GameStore(std::string records, std::optional<int> count);

    int count() const { return count_; }
    // The count came from the records, since "QG.inf" gave none and there are whole records.
    bool countFromRecords() const { return countFromRecords_; }
    bool full() const { return count_ >= MaxStoredGames; }
    const std::string& bytes() const { return bytes_; }

    // k from 1 to count().
    GameRecord record(int k) const;
    std::vector<std::string> identifiers() const;

    // The whole file after each change; the count to write with it is count() + 1 after added
    // and count() - 1 after deleted. Added writes the record after the last stored one, deleted
    // moves the later records up one and keeps the length.
    std::string added(const GameRecord& record) const;
    std::string renamed(int k, std::string_view name) const;
    std::string deleted(int k) const;

private:
    std::size_t offset(int k) const { return static_cast<std::size_t>(k - 1) * RecordSize; }

    std::string bytes_;
    int count_;
    bool countFromRecords_;
};

} // namespace numberline
