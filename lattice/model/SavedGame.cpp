/*
 * Writes a saved game as the bytes of its file and reads such bytes back, refusing those that do
 * not describe a consistent game. Both directions share one line order: identifier, five list
 * sizes, initial nozzle, then settings, steps, prohibited nozzles and the two move lists, so a
 * change on one side needs the same change on the other. Reading moves a single cursor through the
 * lines, and the sizes read at the top decide how many lines each list takes later. The first rule
 * broken ends the reading by a throw, which the public parse function turns into an error text.
 */
#include "lattice/model/SavedGame.h"

#include "lattice/model/LatticeBoard.h"
#include "shell/model/FieldReader.h"
#include "shell/model/Text.h"

#include <algorithm>
#include <charconv>

namespace lattice {

namespace {

constexpr int SettingCount = 5;
constexpr int MaxCount = MaxSavedCount;

void Line(std::string& out, std::string_view text)
{
    out += text;
    out += "\r\n";
}

// The lines of the file, each read as one value.
class ValueLines {
public:
    explicit ValueLines(std::string_view bytes)
        : lines_(shell::SplitLines(bytes))
    {
    }

    // The value of the next line; nothing when the file has ended.
    std::optional<std::string> text()
    {
        if (next_ >= lines_.size())
            return std::nullopt;
        // The cursor moves on whatever the line holds, so afterwards lineNumber() is the number,
        // counted from 1, of the line just read, as the error texts use it.
        return shell::FieldReader(lines_[next_++]).next();
    }
    // The next line as a whole number, or nothing when it is none (or the file has ended).
    std::optional<int> number()
    {
        const std::optional<std::string> value = text();
        if (!value)
            return std::nullopt;
        const std::string trimmed = shell::Trim(*value);
        int result = 0;
        const char* end = trimmed.data() + trimmed.size();
        // Reads decimal digits with an optional minus: "007" gives 7 and "-1" gives -1. The test
        // below refuses an empty line, a value too large for int and leftover characters, as in
        // "12x".
        const auto [ptr, ec] = std::from_chars(trimmed.data(), end, result);
        if (trimmed.empty() || ec != std::errc() || ptr != end)
            return std::nullopt;
        return result;
    }
    std::size_t lineNumber() const { return next_; }
    bool ended() const { return next_ >= lines_.size(); }

private:
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
};

struct Refusal {
    std::string reason;
};

// Called ahead of number(), which returns nothing both for a missing line and for one without a
// number; this gives the two cases different messages.
void NotEnded(const ValueLines& in)
{
    if (in.ended())
        throw Refusal{"the file ends after line " + std::to_string(in.lineNumber())};
}

int Count(ValueLines& in, const char* what)
{
    NotEnded(in);
    const std::optional<int> value = in.number();
    // The lower bound also protects Items, where a negative count would turn into a huge size in
    // reserve.
    if (!value || *value < 0 || *value > MaxCount)
        throw Refusal{"line " + std::to_string(in.lineNumber()) + " does not hold a count of " + what};
    return *value;
}

std::vector<int> Items(ValueLines& in, int count, const char* what)
{
    std::vector<int> items;
    items.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        NotEnded(in);
        const std::optional<int> value = in.number();
        if (!value)
            throw Refusal{"line " + std::to_string(in.lineNumber()) + " does not hold " + what};
        items.push_back(*value);
    }
    return items;
}

SavedGame Parse(std::string_view bytes)
{
    // Without a line break the search gives npos, which min brings down to the input's length, so
    // one unbroken line is measured whole.
    if (std::min(bytes.find_first_of("\r\n"), bytes.size()) > shell::MaxGameIdLength)
        throw Refusal{"its first line is longer than a Game ID can be"};
    ValueLines in(bytes);
    SavedGame game;
    const std::optional<std::string> id = in.text();
    if (!id)
        throw Refusal{"the file is empty"};
    game.gameId = *id;
    const int settings = Count(in, "settings");
    const int steps = Count(in, "step values");
    const int prohibited = Count(in, "prohibited nozzles");
    const std::array<int, 2> moves{Count(in, "moves"), Count(in, "moves")};
    NotEnded(in);
    const std::optional<int> initial = in.number();
    if (!initial)
        throw Refusal{"line 7 does not hold the initial nozzle"};
    game.initialCell = *initial;

    // What Save writes before any board: the identifier, the six zeros and nothing else.
    if (settings == 0 && steps == 0 && prohibited == 0 && moves == std::array<int, 2>{} &&
        game.initialCell == 0) {
        if (!in.ended())
            throw Refusal{"line 8 follows the counts of a game without a board"};
        return game;
    }
    // Has to come after the case without a board, whose 0 settings would be refused here.
    if (settings != SettingCount)
        throw Refusal{"it holds " + std::to_string(settings) + " settings instead of 5"};
    game.settings = Items(in, settings, "a setting");
    const int size = game.settings[0];
    if (size < MinSize || size > MaxSize)
        throw Refusal{"its board size " + std::to_string(size) + " is not 4 to 9"};
    const LatticeMetrics metrics(size);
    // Size 4, for example, needs 6 * 16 + 4 * 4 + 1 = 113 step values.
    if (steps != metrics.pointCount())
        throw Refusal{"it holds " + std::to_string(steps) + " step values where a board of size " +
                      std::to_string(size) + " has " + std::to_string(metrics.pointCount()) + " points"};
    game.steps = Items(in, steps, "a step value");
    if (std::any_of(game.steps.begin(), game.steps.end(), [](int s) { return s < 0 || s > 2; }))
        throw Refusal{"a step value is not 0, 1 or 2"};
    // Points are only collected here; they are judged once the board is built and the prohibited
    // list is complete.
    game.prohibited = Items(in, prohibited, "a prohibited nozzle");
    game.moves[0] = Items(in, moves[0], "a move");
    game.moves[1] = Items(in, moves[1], "a move");

    // The board the file describes: the points' places decide what is a nozzle.
    const LatticeBoard board = BuildSavedBoard(size, game.steps, {});
    for (const int p : game.prohibited)
        if (!board.isNozzle(p))
            throw Refusal{"prohibited point " + std::to_string(p) + " is no nozzle of the board"};
    auto free = [&](int p) {
        return board.isNozzle(p) &&
               std::find(game.prohibited.begin(), game.prohibited.end(), p) == game.prohibited.end();
    };
    for (const auto& list : game.moves)
        for (const int p : list)
            if (!free(p))
                throw Refusal{"move " + std::to_string(p) + " is no free nozzle of the board"};
    // 0 means that there is no initial nozzle, so it skips the test.
    if (game.initialCell != 0 && !free(game.initialCell))
        throw Refusal{"the initial nozzle " + std::to_string(game.initialCell) +
                      " is no free nozzle of the board"};
    return game;
}

} // namespace

std::string FormatSavedGame(const SavedGame& game)
{
    std::string out;
    Line(out, game.gameId);
    Line(out, shell::PrintNumber(static_cast<long long>(game.settings.size())));
    Line(out, shell::PrintNumber(static_cast<long long>(game.steps.size())));
    Line(out, shell::PrintNumber(static_cast<long long>(game.prohibited.size())));
    Line(out, shell::PrintNumber(static_cast<long long>(game.moves[0].size())));
    Line(out, shell::PrintNumber(static_cast<long long>(game.moves[1].size())));
    Line(out, shell::PrintNumber(game.initialCell));
    for (const int setting : game.settings)
        Line(out, std::to_string(setting));
    for (const int step : game.steps)
        Line(out, shell::FormatNumber(step, "0"));
    for (const int p : game.prohibited)
        Line(out, shell::FormatNumber(p, "000"));
    // Nothing separates the two move lists; only their sizes, written above, tell where attempt 0
    // ends.
    for (const auto& list : game.moves)
        for (const int p : list)
            Line(out, shell::FormatNumber(p, "000"));
    return out;
}

// Only a Refusal becomes an error text; other exceptions, such as a failed allocation, reach the
// caller.
SavedGameParse ParseSavedGame(std::string_view bytes)
{
    try {
        return {Parse(bytes), {}};
    } catch (const Refusal& refusal) {
        return {std::nullopt, refusal.reason};
    }
}

} // namespace lattice
