/*
 * Turns stored games into fixed-width text lines and back, and edits the history as a list of such
 * lines. Saving runs through NewRecord, FormatRecord and ComposeHistory; reading runs through
 * HistoryLines, ReadRecords and ParseRecord, which refuses lines that hold no playable deal.
 * Writer and reader must agree on the column offsets below, and the edition decides whether a
 * digit column shifts the layout. A record is known by the index of its line, so duplicates found
 * in one list of lines must be replaced in that same list.
 */
#include "cardswap/model/HistoryRecord.h"

#include "shell/model/Text.h"

#include <algorithm>

namespace cardswap {

namespace {

// Column offsets (from 0) and widths of the record.
constexpr std::size_t IdAt = 0, IdWidth = 16;
constexpr std::size_t CreatedAt = 16;
constexpr std::size_t TimeAt = 24;
// Offsets 32 to 39, and 72 to 79 after the score, belong to no field; FormatRecord fills them with
// blanks.
constexpr std::size_t TimeDateAt = 40;
constexpr std::size_t TimeAuthorAt = 48;
constexpr std::size_t ScoreAt = 64;
constexpr std::size_t ScoreDateAt = 80;
constexpr std::size_t ScoreAuthorAt = 88;
constexpr std::size_t DigitAt = 104;
constexpr std::size_t ShortWidth = 8, NameWidth = 16;
constexpr std::size_t EntryWidth = 3;

constexpr int MaxStoredScore = 9999;

// The layout starts at 105 behind a digit, else at 104; with 104 entries of 3 characters that
// makes 417 or 416.
std::size_t LayoutAt(Edition edition)
{
    return StoresDigit(edition) ? DigitAt + 1 : DigitAt;
}

// A field as the record holds it: one line, its exact width.
std::string Field(std::string_view text, std::size_t width)
{
    std::string field = shell::PadRight(text, width);
    // A line break inside a name would split the record in two when the file is read as lines. It
    // is replaced, not removed, so the width stays.
    std::replace_if(
        field.begin(), field.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return field;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

int TwoDigitValue(std::string_view text, std::size_t at)
{
    return (text[at] - '0') * 10 + (text[at + 1] - '0');
}

// Indexes text without a bounds check, so callers test the length first in the same condition.
bool HasDigitsAt(std::string_view text, std::initializer_list<std::size_t> places)
{
    return std::all_of(places.begin(), places.end(), [&](std::size_t i) { return IsDigit(text[i]); });
}

// "MM/dd/yy" naming a day that exists; two-digit years 00-29 are this century, 30-99 the last.
bool IsDateText(std::string_view text)
{
    if (text.size() != 8 || text[2] != '/' || text[5] != '/' || !HasDigitsAt(text, {0, 1, 3, 4, 6, 7}))
        return false;
    const int month = TwoDigitValue(text, 0);
    const int day = TwoDigitValue(text, 3);
    const int yy = TwoDigitValue(text, 6);
    const int year = yy < 30 ? 2000 + yy : 1900 + yy;
    // The month has to be in range before it indexes MonthDays.
    if (month < 1 || month > 12 || day < 1)
        return false;
    static constexpr int MonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // "02/29/00" is read as 2000, a leap year, and passes with 28 + 1 days; "02/29/30" is read as
    // 1930 and fails.
    return day <= MonthDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

// "hh:mm:ss", a time of day.
bool IsTimeText(std::string_view text)
{
    if (text.size() != 8 || text[2] != ':' || text[5] != ':' || !HasDigitsAt(text, {0, 1, 3, 4, 6, 7}))
        return false;
    return TwoDigitValue(text, 0) < 24 && TwoDigitValue(text, 3) < 60 && TwoDigitValue(text, 6) < 60;
}

// The value a row shows for a date or time column, remembering it for the next row.
std::string Shown(const std::string& field, bool (*readable)(std::string_view), std::string& previous)
{
    // Text that passes is exactly eight characters long, so previous keeps the column width.
    if (readable(field))
        previous = field;
    return previous;
}

} // namespace

bool StoresDigit(Edition edition)
{
    return edition != Edition::PellowOne;
}

std::size_t RecordLength(Edition edition)
{
    return LayoutAt(edition) + MaxCards * EntryWidth;
}

std::string RecordIdentifier(std::string_view typed)
{
    return shell::PadRight(shell::Trim(typed), IdWidth);
}

HistoryRecord NewRecord(std::string_view typedIdentifier, const StoredGame& game)
{
    const std::string today = shell::FormatDateTime(game.now, "MM/dd/yy");
    const std::string author = shell::PadRight(shell::Trim(game.author), NameWidth);
    HistoryRecord record;
    record.identifier = RecordIdentifier(typedIdentifier);
    record.dateCreated = today;
    record.time = shell::FormatDateTime(game.elapsed, "hh:mm:ss");
    record.timeDate = today;
    record.timeAuthor = author;
    // A score of 12 becomes "    0012"; 12345 is held at 9999, as a fifth digit would not fit the
    // column.
    record.score = shell::FormatNumber(std::clamp(game.score, 0, MaxStoredScore), "    0000");
    record.scoreDate = today;
    record.scoreAuthor = author;
    record.digit = game.digit;
    record.layout = game.layout;
    return record;
}

// Fields are appended in column order, not placed by offset, so a field moved or resized here
// needs the same change in the offsets that ParseRecord reads by.
std::string FormatRecord(const HistoryRecord& record, Edition edition)
{
    std::string out;
    out.reserve(RecordLength(edition));
    out += Field(record.identifier, IdWidth);
    out += Field(record.dateCreated, ShortWidth);
    out += Field(record.time, ShortWidth);
    out += std::string(ShortWidth, ' ');
    out += Field(record.timeDate, ShortWidth);
    out += Field(record.timeAuthor, NameWidth);
    out += Field(record.score, ShortWidth);
    out += std::string(ShortWidth, ' ');
    out += Field(record.scoreDate, ShortWidth);
    out += Field(record.scoreAuthor, NameWidth);
    if (StoresDigit(edition)) {
        // A missing digit does not survive the round trip as missing: ParseRecord returns the
        // blank as the digit.
        const char digit = record.digit.value_or(' ');
        out += digit == '\r' || digit == '\n' ? ' ' : digit;
    }
    // Entry 0 of the layout is not stored. The clamp keeps each entry at three characters, so the
    // line length holds whatever the layout contains.
    for (int k = 1; k <= MaxCards; ++k)
        out += shell::FormatNumber(std::clamp(record.layout[k], 0, 999), "000");
    return out;
}

std::optional<HistoryRecord> ParseRecord(std::string_view line, Edition edition)
{
    // With the exact length known, the substr calls and the digit index below stay inside the
    // line.
    if (line.size() != RecordLength(edition))
        return std::nullopt;
    HistoryRecord record;
    const std::size_t layoutAt = LayoutAt(edition);
    for (int k = 1; k <= MaxCards; ++k) {
        const std::string_view entry = line.substr(layoutAt + (k - 1) * EntryWidth, EntryWidth);
        if (!std::all_of(entry.begin(), entry.end(), IsDigit))
            return std::nullopt;
        // "053" gives 0 + 50 + 3 = 53.
        record.layout[k] = (entry[0] - '0') * 100 + (entry[1] - '0') * 10 + (entry[2] - '0');
    }
    if (!IsDealableLayout(record.layout, edition))
        return std::nullopt;

    auto text = [&](std::size_t at, std::size_t width) { return std::string(line.substr(at, width)); };
    // The text fields are taken as they stand. An unreadable date or time does not cost the record
    // its deal; ListRows deals with it when showing the row.
    record.identifier = text(IdAt, IdWidth);
    record.dateCreated = text(CreatedAt, ShortWidth);
    record.time = text(TimeAt, ShortWidth);
    record.timeDate = text(TimeDateAt, ShortWidth);
    record.timeAuthor = text(TimeAuthorAt, NameWidth);
    record.score = text(ScoreAt, ShortWidth);
    record.scoreDate = text(ScoreDateAt, ShortWidth);
    record.scoreAuthor = text(ScoreAuthorAt, NameWidth);
    if (StoresDigit(edition))
        record.digit = line[DigitAt];
    return record;
}

bool IsDealableLayout(const std::array<int, MaxCards + 1>& layout, Edition edition)
{
    // Positions from..to hold the cards from..to in some order, each once.
    auto holdsOnce = [&](int from, int to, int first) {
        std::array<bool, MaxCards + 1> seen{};
        for (int k = from; k <= to; ++k) {
            const int card = layout[k];
            // The range test comes before seen[card], so an entry such as 999 never indexes the
            // array. Distinct cards, as many as there are positions, leave none missing: positions
            // 53..104 with first 53 allow just the cards 53..104.
            if (card < first || card > first + (to - from) || seen[card])
                return false;
            seen[card] = true;
        }
        return true;
    };
    // Iterator 53 is position 53, the first behind one pack.
    const bool emptyBehind =
        std::all_of(layout.begin() + 53, layout.end(), [](int card) { return card == 0; });
    switch (edition) {
    case Edition::Pellow:
        return holdsOnce(1, MaxCards, 1) || (holdsOnce(1, 52, 1) && emptyBehind);
    case Edition::PellowOne:
        return holdsOnce(1, MaxCards, 1);
    case Edition::Murrel:
        return holdsOnce(1, 52, 1) && holdsOnce(53, MaxCards, 53);
    }
    return false;
}

std::vector<std::string> ListRows(const std::vector<HistoryRecord>& records)
{
    const std::string noDate(ShortWidth, ' ');
    // One remembered value for each date or time column, so a bad score date repeats the last good
    // score date and not some other date. The eight blanks keep the columns aligned until a
    // readable value comes.
    std::string created = noDate, scoreDate = noDate, time = noDate, timeDate = noDate;
    std::vector<std::string> rows;
    rows.reserve(records.size());
    for (const HistoryRecord& r : records) {
        // The stored text may hold another number than NewRecord would write, so it is clamped
        // again to fit four digits.
        const long long score =
            std::clamp(shell::ReadNumber(r.score), 0LL, static_cast<long long>(MaxStoredScore));
        std::string row;
        row += shell::PadRight(r.identifier, 10) + " ";
        row += Shown(r.dateCreated, IsDateText, created) + "  ";
        row += shell::FormatNumber(score, "0000   ") + "  ";
        row += Shown(r.scoreDate, IsDateText, scoreDate) + "   ";
        row += shell::PadRight(r.scoreAuthor, 10) + "  ";
        row += Shown(r.time, IsTimeText, time) + "  " + "  ";
        row += Shown(r.timeDate, IsDateText, timeDate) + "  ";
        row += shell::PadRight(r.timeAuthor, 10);
        rows.push_back(std::move(row));
    }
    return rows;
}

// The longest record length is used for every edition, so this is only a first test; ParseRecord
// checks the exact length for the edition.
bool FitsHistory(std::string_view bytes)
{
    return shell::LinesAtMost(bytes, LongestRecordLength);
}

std::vector<std::string> HistoryLines(std::string_view bytes)
{
    return shell::SplitLines(bytes);
}

std::string FormatHistory(const std::vector<std::string>& lines)
{
    std::string out;
    for (const std::string& line : lines)
        out += line + "\r\n";
    return out;
}

std::vector<StoredRecord> ReadRecords(const std::vector<std::string>& lines, Edition edition)
{
    std::vector<StoredRecord> records;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (std::optional<HistoryRecord> record = ParseRecord(lines[i], edition))
            records.push_back({i, std::move(*record)});
    return records;
}

// Compares all 16 columns, so identifier16 must be padded as RecordIdentifier does it; a shorter
// text matches no parsed record.
std::vector<std::size_t> FindDuplicates(const std::vector<StoredRecord>& records,
                                        std::string_view identifier16)
{
    std::vector<std::size_t> lines;
    for (const StoredRecord& stored : records)
        if (stored.record.identifier == identifier16)
            lines.push_back(stored.line);
    return lines;
}

std::string ComposeHistory(const std::vector<std::string>& lines, const std::vector<std::size_t>& replaced,
                           const HistoryRecord& added, Edition edition)
{
    std::vector<std::string> kept;
    kept.reserve(lines.size() + 1);
    // Lines that are no record are kept too, since only the indices in replaced are left out.
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (std::find(replaced.begin(), replaced.end(), i) == replaced.end())
            kept.push_back(lines[i]);
    kept.push_back(FormatRecord(added, edition));
    return FormatHistory(kept);
}

std::string DuplicateQuestion(std::string_view identifier16)
{
    return "The game with ID= " + std::string(identifier16) + "already exists." + "\r\n" +
           "Do you want replace it?";
}

} // namespace cardswap
