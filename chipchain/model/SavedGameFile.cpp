/*
 * Writes a saved game as lines of numbers and reads one back, checking each number as it arrives.
 * Both directions must keep the same order, because the fields carry no names: counts, colours,
 * board, start cells, moves. Reading goes through one reader that remembers its first fault, and
 * the counts read early set how many numbers follow and the limits they must meet. The result is
 * either a complete game or the reason for that first fault.
 */
#include "chipchain/model/SavedGameFile.h"

#include "shell/model/FieldReader.h"
#include "shell/model/Text.h"

#include <charconv>
#include <limits>
#include <optional>

namespace chipchain {

namespace {

constexpr std::string_view LineEnd = "\r\n";

void AddLine(std::string& out, const std::string& line)
{
    out += line;
    out += LineEnd;
}

// The numbers of a file in their order, each checked as it is taken. The first fault stops the
// reading and is kept.
class NumberReader {
public:
    explicit NumberReader(std::string_view bytes)
        : fields_(bytes)
    {
    }

    // The next number, or nothing if the file has ended, the field is no whole number or it lies
    // outside lowest to highest, both included. After a fault every later call returns nothing and
    // leaves the message alone, so a caller may take several numbers before testing them. The text
    // in what opens the message or ends it, as in "move 3: its to cell is 150, outside 0 to 143".
    std::optional<long long> take(const std::string& what, long long lowest, long long highest)
    {
        if (error_)
            return std::nullopt;
        if (fields_.atEnd()) {
            error_ = "it ends before " + what;
            return std::nullopt;
        }
        const std::string field = fields_.next();
        const std::optional<long long> value = WholeNumber(field);
        if (!value) {
            error_ = what + " is not a number: \"" + field + "\"";
            return std::nullopt;
        }
        if (*value < lowest || *value > highest) {
            error_ = what + " is " + std::to_string(*value) + ", outside " + std::to_string(lowest) + " to " +
                     std::to_string(highest);
            return std::nullopt;
        }
        return value;
    }

    const std::optional<std::string>& error() const { return error_; }

private:
    // An optional sign and digits, nothing else: the reader has taken the blanks around it.
    static std::optional<long long> WholeNumber(std::string_view text)
    {
        // from_chars accepts a minus sign but no plus, so the plus is taken off first.
        if (!text.empty() && text.front() == '+')
            text.remove_prefix(1);
        long long value = 0;
        const char* end = text.data() + text.size();
        const auto [stop, fault] = std::from_chars(text.data(), end, value);
        // Stopping before the end rejects "12a", and a number too big for long long comes back as
        // a fault.
        if (text.empty() || fault != std::errc() || stop != end)
            return std::nullopt;
        return value;
    }

    shell::FieldReader fields_;
    std::optional<std::string> error_;
};

constexpr long long Int32Low = std::numeric_limits<std::int32_t>::min();
constexpr long long Int32High = std::numeric_limits<std::int32_t>::max();

} // namespace

// Checks nothing: boardBytes must hold at least Rows x Cols entries and chipStart at least Chips,
// or the indexing below runs past their ends.
std::string FormatSavedGameFile(const SavedGame& game)
{
    std::string out;
    const GameParameters& p = game.params;
    // Chips come before Colors here, unlike in GameParameters. The reader takes them in this order
    // too.
    for (const int count : {p.Rows, p.Cols, p.Chips, p.Colors, static_cast<int>(game.moves.size())})
        AddLine(out, shell::PrintNumber(count));
    // A system colour has the top bit set and is kept as the negative number that makes.
    for (const std::int32_t colour : game.colors)
        AddLine(out, shell::PrintNumber(colour));

    for (int r = 0; r < p.Rows; ++r) {
        std::string line;
        for (int c = 0; c < p.Cols; ++c) {
            if (c > 0)
                line += ", ";
            line += shell::FormatNumber(game.boardBytes[static_cast<std::size_t>(r * p.Cols + c)], "00");
        }
        AddLine(out, line);
    }

    // Without chips there is no line at all, not an empty one.
    if (p.Chips > 0) {
        std::string line;
        for (int n = 0; n < p.Chips; ++n) {
            if (n > 0)
                line += ", ";
            line += shell::PrintNumber(game.chipStart[static_cast<std::size_t>(n)]);
        }
        AddLine(out, line);
    }

    for (const LoggedMove& move : game.moves)
        AddLine(out, shell::FormatNumber(move.from, "0") + ", " + shell::FormatNumber(move.to, "00") + ", " +
                         shell::FormatNumber(move.chip, "00"));
    AddLine(out, "");
    return out;
}

std::variant<SavedGame, SavedGameError> ParseSavedGameFile(std::string_view bytes)
{
    NumberReader in(bytes);
    SavedGame game;
    // Only for use after a take has returned nothing, since it dereferences the error without
    // looking.
    const auto fail = [&in] { return SavedGameError{*in.error()}; };

    const auto rows = in.take("Rows", 0, MaxBoardSide);
    const auto cols = in.take("Cols", 0, MaxBoardSide);
    // Tested before going on, because the cell count made from these two limits the chips, the
    // board and the moves.
    if (!rows || !cols)
        return fail();
    GameParameters& p = game.params;
    p.Rows = static_cast<int>(*rows);
    p.Cols = static_cast<int>(*cols);
    const int cells = p.Rows * p.Cols;
    // A 3 x 3 board allows 9 chips rather than 10, and a board without cells allows none.
    const auto chips = in.take("Chips", 0, std::min(MaxChips, cells));
    const auto colors = in.take("Colors", 0, MaxColors);
    const auto steps = in.take("the step count", 0, MaxSteps);
    if (!chips || !colors || !steps)
        return fail();
    p.Chips = static_cast<int>(*chips);
    p.Colors = static_cast<int>(*colors);

    for (std::size_t c = 0; c < game.colors.size(); ++c) {
        // Written signed; the same bits unsigned are taken too.
        const auto colour = in.take("colour " + std::to_string(c), Int32Low, 0xFFFFFFFFLL);
        if (!colour)
            return fail();
        // Going through 32 unsigned bits brings both spellings to one value: 2147483663 and
        // -2147483633 are stored alike, as -2147483633.
        game.colors[c] = static_cast<std::int32_t>(static_cast<std::uint32_t>(*colour));
    }

    game.boardBytes.reserve(static_cast<std::size_t>(cells));
    for (int i = 0; i < cells; ++i) {
        // With Colors at 0 the range 1 to 0 is empty, so a board with cells then fails at its
        // first one. A board of no cells skips the loop and may have no colours.
        const auto colour = in.take("the colour of cell " + std::to_string(i), 1, p.Colors);
        if (!colour)
            return fail();
        // Fits a byte, as Colors is at most 10.
        game.boardBytes.push_back(static_cast<std::uint8_t>(*colour));
    }

    // Whether the start cells can stand is for the board to judge; they are only read here.
    for (int n = 1; n <= p.Chips; ++n) {
        const auto cell = in.take("the start cell of chip " + std::to_string(n), Int32Low, Int32High);
        if (!cell)
            return fail();
        game.chipStart.push_back(static_cast<int>(*cell));
    }

    // The step count is not trusted for the room it asks: every move must be there in the file.
    for (long long s = 1; s <= *steps; ++s) {
        const std::string what = "move " + std::to_string(s);
        // Only the ranges are checked, not whether the move follows the rules or the chip stands
        // on its from cell. Without cells or chips a range is empty, so such a game opens only
        // with a step count of 0.
        const auto from = in.take(what + ": its from cell", 0, cells - 1);
        const auto to = in.take(what + ": its to cell", 0, cells - 1);
        const auto chip = in.take(what + ": its chip", 1, p.Chips);
        if (!from || !to || !chip)
            return fail();
        game.moves.push_back({static_cast<int>(*from), static_cast<int>(*to), static_cast<int>(*chip)});
    }
    return game;
}

} // namespace chipchain
