/*
 * Turns a SavedGame into text and back, refusing text whose fields do not agree with each other.
 * FormatGameFile and ReadGame walk the same field order, so a change to one needs the same change
 * in the other. One FieldReader serves the whole parse: ParseGameFile takes the identifier from
 * it, then hands it to ReadGame, where the first bad field ends the reading with an empty result.
 * Entry 0 of both vectors is a filler, so the loops start at 1.
 */
#include "hopmaze/model/GameFile.h"

#include "hopmaze/model/CheckValues.h"
#include "shell/model/FieldReader.h"
#include "shell/model/GameName.h"
#include "shell/model/Text.h"

#include <cctype>

namespace hopmaze {

namespace {

constexpr std::string_view LineEnd = "\r\n";

void Line(std::string& out, long long value)
{
    out += shell::PrintNumber(value);
    out += LineEnd;
}

// The next field as a number, or nothing when the file ends or the field is no number.
std::optional<long long> NextNumber(shell::FieldReader& reader)
{
    if (reader.atEnd())
        return std::nullopt;
    const std::string field = reader.next();
    std::size_t pos = field.empty() || (field[0] != '-' && field[0] != '+') ? 0 : 1;
    const std::size_t digits = field.size() - pos;
    // Eighteen digits always fit in a long long, nineteen may not. A lone sign leaves no digits
    // and is refused here too.
    if (digits == 0 || digits > 18)
        return std::nullopt;
    for (; pos < field.size(); ++pos)
        if (!std::isdigit(static_cast<unsigned char>(field[pos])))
            return std::nullopt;
    return shell::ReadNumber(field);
}

// The next number when it lies in low..high.
std::optional<int> NextInRange(shell::FieldReader& reader, long long low, long long high)
{
    const std::optional<long long> value = NextNumber(reader);
    if (!value || *value < low || *value > high)
        return std::nullopt;
    return static_cast<int>(*value);
}

std::optional<SavedGame> ReadGame(shell::FieldReader& reader, std::string id)
{
    SavedGame game;
    game.id = std::move(id);
    const auto rows = NextInRange(reader, MinSize, MaxSize);
    const auto columns = NextInRange(reader, MinSize, MaxSize);
    if (!rows || !columns)
        return std::nullopt;
    // Checked before any hop is read, so a huge count allocates nothing.
    const auto moveCount = NextInRange(reader, 0, MaxMoveCount);
    // The upper bound is the column count just read, so the return above must come before this
    // dereference.
    const auto startColumn = NextInRange(reader, 1, *columns);
    const auto sizeCheck = NextNumber(reader);
    if (!moveCount || !startColumn || !sizeCheck ||
        !SizeFitsSixteenBits(*rows, *startColumn, *columns, *moveCount))
        return std::nullopt;
    game.rows = *rows;
    game.columns = *columns;
    game.startColumn = *startColumn;
    const int n = game.rows * game.columns;

    game.pieceCell.assign(static_cast<std::size_t>(n) + 1, 0);
    for (int i = 1; i <= n; ++i) {
        const auto cell = NextInRange(reader, 1, n);
        if (!cell)
            return std::nullopt;
        game.pieceCell[static_cast<std::size_t>(i)] = *cell;
    }
    // NextInRange lets the same cell through twice; IsLayout is what rejects such duplicates.
    const auto layoutCheck = NextNumber(reader);
    if (!layoutCheck || !IsLayout(game.pieceCell, n))
        return std::nullopt;

    // One entry more than the hops, because moveCount() is the size minus one: a game without hops
    // still holds one entry.
    game.moves.assign(static_cast<std::size_t>(*moveCount) + 1, 0);
    for (int j = 1; j <= *moveCount; ++j) {
        const auto hop = NextInRange(reader, 1, n);
        if (!hop)
            return std::nullopt;
        game.moves[static_cast<std::size_t>(j)] = *hop;
    }
    const auto movesCheck = NextNumber(reader);
    if (!movesCheck)
        return std::nullopt;

    if (*sizeCheck != SizeCheck(game.rows, game.startColumn, game.columns, *moveCount) ||
        *layoutCheck != WeightedCheck(game.pieceCell, n) ||
        *movesCheck != WeightedCheck(game.moves, *moveCount))
        return std::nullopt;
    return game;
}

// Whether the identifier, written as the first line, reads back as itself. One read from
// quotes may hold a comma, a line end or blanks at either end, which its plain line loses.
bool ReadsBackAsWritten(const std::string& id)
{
    // With the id "a,b" the reader stops at the comma and returns "a", so the comparison fails.
    const std::string line = id + std::string(LineEnd);
    shell::FieldReader reader(line);
    return reader.next() == id && reader.atEnd();
}

} // namespace

std::string FormatGameFile(const SavedGame& game)
{
    const int n = game.rows * game.columns;
    // moves must hold its entry 0 even when no hop was made: an empty vector gives m = -1, a count
    // that ReadGame refuses.
    const int m = game.moveCount();
    std::string out;
    out.reserve(static_cast<std::size_t>(n + m + 8) * 8 + game.id.size());
    out += game.id;
    out += LineEnd;
    Line(out, game.rows);
    Line(out, game.columns);
    Line(out, m);
    Line(out, game.startColumn);
    Line(out, SizeCheck(game.rows, game.startColumn, game.columns, m));
    for (int i = 1; i <= n; ++i)
        Line(out, game.pieceCell[static_cast<std::size_t>(i)]);
    Line(out, WeightedCheck(game.pieceCell, n));
    for (int j = 1; j <= m; ++j)
        Line(out, game.moves[static_cast<std::size_t>(j)]);
    Line(out, WeightedCheck(game.moves, m));
    return out;
}

ReadGameFile ParseGameFile(std::string_view bytes)
{
    ReadGameFile read;
    shell::FieldReader reader(bytes);
    if (reader.atEnd())
        return read;
    read.id = reader.next();
    // An overlong identifier is dropped, while the later refusals leave id set, so a caller can
    // still name the refused game.
    if (read.id->size() > shell::MaxGameIdLength) {
        read.id.reset();
        return read;
    }
    if (!ReadsBackAsWritten(*read.id))
        return read;
    read.game = ReadGame(reader, *read.id);
    return read;
}

// The identifier enters none of the check values, so they still match after the swap. Bytes
// without any line end are replaced whole by id.
std::string RenamedGameFile(std::string_view bytes, std::string_view id)
{
    const std::size_t end = bytes.find_first_of("\r\n");
    std::string out(id);
    if (end != std::string_view::npos)
        out += bytes.substr(end);
    return out;
}

bool IsGameName(std::string_view name)
{
    return shell::NamesFileInFolder(name, ":*?\"<>|,");
}

} // namespace hopmaze
