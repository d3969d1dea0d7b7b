/*
 * Maps the bytes of the two store files to numbered game records and back. The constructor settles
 * how many records count, and the other methods find theirs through offset(). Each edit returns a
 * changed copy and leaves bytes_ and count_ alone, so the result needs a new GameStore.
 */
#include "numberline/model/GameStore.h"

#include "shell/model/Text.h"

#include <algorithm>

namespace numberline {

std::string FormatGameCount(int count)
{
    return shell::PrintNumber(count) + "\r\n";
}

std::optional<int> ParseGameCount(std::string_view text)
{
    // As the number reader reads it: blanks, a sign, then at least one digit.
    std::size_t first = std::min(text.find_first_not_of(" \t"), text.size());
    if (first < text.size() && (text[first] == '-' || text[first] == '+'))
        ++first;
    // Text such as "-" or "abc" ends here, distinct from a real 0.
    if (first >= text.size() || text[first] < '0' || text[first] > '9')
        return std::nullopt;
    const long long count = shell::ReadNumber(text);
    if (count < 0)
        return std::nullopt;
    // Capped before the cast, so 40000 gives 32767.
    return static_cast<int>(std::min<long long>(count, MaxStoredGames));
}

GameStore::GameStore(std::string records, std::optional<int> count)
    : bytes_(std::move(records))
{
    const int whole = static_cast<int>(std::min<std::size_t>(bytes_.size() / RecordSize, MaxStoredGames));
    // 300 bytes hold 2 whole records, so a count of 5 becomes 2.
    count_ = std::clamp(count.value_or(whole), 0, whole);
    countFromRecords_ = !count && whole > 0;
}

GameRecord GameStore::record(int k) const
{
    return ParseGameRecord(std::string_view(bytes_).substr(offset(k), RecordSize));
}

std::vector<std::string> GameStore::identifiers() const
{
    std::vector<std::string> ids;
    ids.reserve(static_cast<std::size_t>(count_));
    for (int k = 1; k <= count_; ++k)
        ids.push_back(bytes_.substr(offset(k), IdentifierSize));
    return ids;
}

std::string GameStore::added(const GameRecord& record) const
{
    std::string bytes = bytes_;
    const std::size_t at = offset(count_ + 1);
    // Grows only at the end; after a delete the stale record is overwritten.
    if (bytes.size() < at + RecordSize)
        bytes.resize(at + RecordSize);
    bytes.replace(at, RecordSize, FormatGameRecord(record));
    return bytes;
}

std::string GameStore::renamed(int k, std::string_view name) const
{
    std::string bytes = bytes_;
    bytes.replace(offset(k), IdentifierSize, RecordIdentifier(name));
    return bytes;
}

std::string GameStore::deleted(int k) const
{
    std::string bytes = bytes_;
    // With k = 2 of 4, record 3 goes to 2 and 4 to 3; the old 4 stays behind.
    for (int from = k + 1; from <= count_; ++from)
        bytes.replace(offset(from - 1), RecordSize, bytes_, offset(from), RecordSize);
    return bytes;
}

} // namespace numberline
