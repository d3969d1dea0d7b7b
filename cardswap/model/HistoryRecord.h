#pragma once

#include "cardswap/model/CardTable.h"
#include "shell/model/DateTime.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The card games' history of stored games, "History1.hst", and its snapshot "History2.hst": one
// fixed-width record per line, ended by CR LF. Records are read back by their columns from whole
// lines, so identifiers and nick names holding blanks, commas or quotes come back as written.
namespace cardswap {

// pellow and murrel keep a digit in column 105 (the card-set option, the level); pellowone does
// not, and its records are one character shorter.
bool StoresDigit(Edition edition);
std::size_t RecordLength(Edition edition); // 417 or 416

// The list numbers its rows in 16 bits, so a history holds at most 32767 records, each a line of
// at most 417 characters and CR LF; a longer line or a larger file is no history.
inline constexpr std::size_t MaxHistoryRecords = 32767;
inline constexpr std::size_t LongestRecordLength = 417;
inline constexpr std::size_t MaxHistoryBytes = MaxHistoryRecords * (LongestRecordLength + 2);

// The text fields keep their column widths (identifier and authors 16, the others 8).
struct HistoryRecord {
    std::string identifier;  // columns 1-16
    std::string dateCreated; // "MM/dd/yy"
    std::string time;        // "hh:mm:ss"
    std::string timeDate;
    std::string timeAuthor;
    std::string score; // "    0012"
    std::string scoreDate;
    std::string scoreAuthor;
    std::optional<char> digit;              // column 105 where the edition stores one
    std::array<int, MaxCards + 1> layout{}; // [1..104]

    friend bool operator==(const HistoryRecord&, const HistoryRecord&) = default;
};

// What Save As stores besides the identifier, taken from the game at the moment of saving.
struct StoredGame {
    std::optional<char> digit;
    std::array<int, MaxCards + 1> layout{};
    int score = 0;
    shell::DateTime elapsed;
    std::string author; // the current nick name as the player left it
    shell::DateTime now;
};

// The identifier as columns 1-16 hold it: the typed text trimmed, padded with blanks, cut to 16.
std::string RecordIdentifier(std::string_view typed);

// The record Save As writes. The score is held at 0..9999 so that it fits its four digits.
HistoryRecord NewRecord(std::string_view typedIdentifier, const StoredGame& game);

// Exactly RecordLength(edition) characters: every field padded or cut to its width, line ends
// inside a field turned into blanks, a missing digit written as a blank.
std::string FormatRecord(const HistoryRecord& record, Edition edition);

// A line of exactly RecordLength(edition) characters whose layout entries are three digits each
// and form a deal the edition can play; anything else is not a record.
std::optional<HistoryRecord> ParseRecord(std::string_view line, Edition edition);

// pellow: cards 1..104 once each, or one pack (1..52 in positions 1..52, zeros after);
// pellowone: 1..104 once each; murrel: top cards 1..52 in slots 1..52, targets 53..104 after.
bool IsDealableLayout(const std::array<int, MaxCards + 1>& layout, Edition edition);

// The 85-column text of the list rows, one per record in order. A date or time that does not read
// as one shows what the row before showed (blanks on the first row).
std::vector<std::string> ListRows(const std::vector<HistoryRecord>& records);

// Whether the bytes can be a history: no line longer than a record.
bool FitsHistory(std::string_view bytes);

// The history file as lines, and back with CR LF after every line.
std::vector<std::string> HistoryLines(std::string_view bytes);
std::string FormatHistory(const std::vector<std::string>& lines);

// The records among the lines, with the line each came from; other lines are no record.
struct StoredRecord {
    std::size_t line = 0;
    HistoryRecord record;
};
std::vector<StoredRecord> ReadRecords(const std::vector<std::string>& lines, Edition edition);

// The lines of the records whose columns 1-16 equal identifier16 (case counts), in file order.
std::vector<std::size_t> FindDuplicates(const std::vector<StoredRecord>& records,
                                        std::string_view identifier16);

// The new history: every line in order except the replaced ones, then the added record.
std::string ComposeHistory(const std::vector<std::string>& lines, const std::vector<std::size_t>& replaced,
                           const HistoryRecord& added, Edition edition);

// The question Save As asks for every record with the same identifier.
inline constexpr std::string_view DuplicateTitle = "The Game Already Exists.";
std::string DuplicateQuestion(std::string_view identifier16);

} // namespace cardswap
