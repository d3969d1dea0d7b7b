/*
 * Checks the text format of saved games by writing small games, changing single lines and reading
 * the result back. A file holds the identifier, the sizes, the cells and the hops one value a
 * line, with three check values that tie the numbers together. The reader returns the game and the
 * identifier separately, so a refused file can still be named in a message. Most tests start from
 * one valid game whose check values are worked out by hand.
 */
#include "hopmaze/model/GameFile.h"
#include "BoardFixture.h"
#include "hopmaze/model/CheckValues.h"
#include "shell/model/Text.h"

#include <gtest/gtest.h>
#include <ostream>

#include <functional>

namespace hopmaze::test {
namespace {

// A 7 x 7 game, unshuffled but for pieces 1 and 2 swapped, started in column 4 with two hops.
SavedGame SmallGame()
{
    // Slot 0 of moves is a placeholder, so two hops need three entries. From column 4 of the
    // bottom row, cell 46, the hops go up the column to 39 and 32, which are also the piece
    // numbers there, because only pieces 1 and 2 are out of place.
    SavedGame game;
    game.id = "QCQ6uP";
    game.rows = 7;
    game.columns = 7;
    game.startColumn = 4;
    game.pieceCell = CraftedLayout(7, 7, {{1, {1, 2}}});
    game.moves = {0, 39, 32};
    return game;
}

std::vector<std::string> Lines(const std::string& bytes)
{
    // The line end that closes the file does not produce an extra empty line, which the line
    // counts below rely on.
    return shell::SplitLines(bytes);
}

// Puts back what Lines took away, with a line end after the last line too, so an unchanged list
// gives the written file again.
std::string Join(const std::vector<std::string>& lines)
{
    std::string out;
    for (const std::string& line : lines)
        out += line + "\r\n";
    return out;
}

TEST(GameFile, WritesOneValueALineWithCheckValues)
{
    const std::string bytes = FormatGameFile(SmallGame());
    const std::vector<std::string> lines = Lines(bytes);
    // Six lines of identifier, sizes and size check, 49 cells, the layout check, two hops and the
    // moves check: 59 in all.
    ASSERT_EQ(lines.size(), 8u + 49 + 2);
    // The identifier is written plain, while numbers carry a blank on either side.
    EXPECT_EQ(bytes.substr(0, 8), "QCQ6uP\r\n");
    EXPECT_EQ(lines[1], " 7 ");
    EXPECT_EQ(lines[3], " 2 ");
    EXPECT_EQ(lines[4], " 4 ");
    // (7 x 4) x (7 x 2) = 392.
    EXPECT_EQ(lines[5], " 392 ");
    EXPECT_EQ(lines[6], " 2 ");
    EXPECT_EQ(lines[7], " 1 ");
    // Cells 2 and 1 at positions 1 and 2, the rest in place: 2 + 2 + the sum of i^2 for 3..49.
    EXPECT_EQ(lines[55], shell::PrintNumber(4 + 40420));
    EXPECT_EQ(lines[56], " 39 ");
    // Each hop times its position: 39 x 1 + 32 x 2 = 103. The position makes the order of the hops
    // count as well as their values.
    EXPECT_EQ(lines[58], " 103 ");
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
}

TEST(GameFile, NoHopsGivesZeroChecks)
{
    SavedGame game = SmallGame();
    game.moves = {0};
    const std::vector<std::string> lines = Lines(FormatGameFile(game));
    ASSERT_EQ(lines.size(), 57u);
    EXPECT_EQ(lines[3], " 0 ");
    EXPECT_EQ(lines[5], " 0 ");
    EXPECT_EQ(lines[56], " 0 ");
}

TEST(GameFile, SixteenBySixteenWithTenHopsIs274Lines)
{
    SavedGame game;
    game.id = "big";
    game.rows = game.columns = 16;
    game.startColumn = 16;
    game.pieceCell = CraftedLayout(16, 16);
    // Eleven entries are ten hops, since slot 0 is not written: 6 + 256 + 1 + 10 + 1 = 274.
    game.moves.assign(11, 256);
    EXPECT_EQ(Lines(FormatGameFile(game)).size(), 274u);
}

TEST(GameFile, RoundTrip)
{
    const SavedGame game = SmallGame();
    const ReadGameFile read = ParseGameFile(FormatGameFile(game));
    ASSERT_TRUE(read.game);
    EXPECT_EQ(read.id, "QCQ6uP");
    EXPECT_EQ(read.game->rows, 7);
    EXPECT_EQ(read.game->startColumn, 4);
    // The whole vectors are compared, so the reader must also fill the unused slot 0 of both with
    // 0.
    EXPECT_EQ(read.game->pieceCell, game.pieceCell);
    EXPECT_EQ(read.game->moves, game.moves);
}

// C x M must stay within 16 bits: on 16 columns 2047 hops open and 2048 are refused, whatever the
// rows; the check value itself is the same in both cases.
TEST(GameFile, TheHopsOnTheColumnsStayWithinSixteenBits)
{
    // 16 x 2047 = 32752 is still below the signed 16-bit limit of 32767, while 16 x 2048 = 32768
    // is just past it.
    const struct {
        int rows;
        int hops;
        bool opens;
    } cases[] = {{7, 2047, true}, {7, 2048, false}, {16, 2047, true}, {16, 2048, false}};
    for (const auto& c : cases) {
        SavedGame game;
        game.id = "long";
        game.rows = c.rows;
        game.columns = 16;
        game.startColumn = 9;
        game.pieceCell = CraftedLayout(c.rows, 16);
        // Piece 100 exists on both boards, as even 7 x 16 has 112 cells, so the hops themselves
        // give no reason for a refusal.
        game.moves.assign(static_cast<std::size_t>(c.hops) + 1, 100);
        game.moves[0] = 0;
        // The rule and the reader are checked side by side, so a change to only one of them is
        // noticed.
        EXPECT_EQ(SizeFitsSixteenBits(c.rows, 9, 16, c.hops), c.opens) << c.rows << " x 16, " << c.hops;
        const ReadGameFile read = ParseGameFile(FormatGameFile(game));
        EXPECT_EQ(read.game.has_value(), c.opens) << c.rows << " x 16, " << c.hops;
        EXPECT_EQ(read.id, "long");
    }
}

// The reader takes no more than the largest game: every value at its widest and the longest
// identifier fit the bound.
TEST(GameFile, TheLargestGameFitsTheReadersBound)
{
    SavedGame game;
    game.id = std::string(shell::MaxGameIdLength, 'W');
    game.rows = game.columns = MaxSize;
    game.startColumn = MaxSize;
    // Any shuffle holds the same numbers, so the plain layout takes as many bytes for its cells as
    // any other.
    game.pieceCell = CraftedLayout(MaxSize, MaxSize);
    game.moves.assign(MaxMoveCount + 1, MaxPieces);
    game.moves[0] = 0;
    EXPECT_LE(FormatGameFile(game).size(), MaxGameFileBytes);
}

// A first line longer than an identifier can be is no identifier: it neither opens nor names
// the refusal.
TEST(GameFile, AnIdentifierLongerThanAGameIdIsRefused)
{
    // The longest identifier allowed, one character more, and a line far beyond that.
    for (const std::size_t length :
         {shell::MaxGameIdLength, shell::MaxGameIdLength + 1, std::size_t(10000)}) {
        SavedGame game = SmallGame();
        game.id = std::string(length, 'x');
        const ReadGameFile read = ParseGameFile(FormatGameFile(game));
        const bool fits = length <= shell::MaxGameIdLength;
        EXPECT_EQ(read.game.has_value(), fits) << length;
        // Here the identifier is missing too, whereas a file refused for its numbers still gives
        // it.
        EXPECT_EQ(read.id.has_value(), fits) << length;
    }
}

// No check value covers the identifier, so it can be changed by hand, and reading stops at the
// moves check, whatever comes after it.
TEST(GameFile, ExtraLinesAndAChangedIdentifierAreAccepted)
{
    std::vector<std::string> lines = Lines(FormatGameFile(SmallGame()));
    lines[0] = "Other name";
    lines.push_back("whatever follows");
    const ReadGameFile read = ParseGameFile(Join(lines));
    ASSERT_TRUE(read.game);
    EXPECT_EQ(read.game->id, "Other name");
}

// One way to spoil a good file: change edits the list of lines in place and may also shorten it.
struct Damage {
    const char* name;
    std::function<void(std::vector<std::string>&)> change;
};

// The case's name in the test list and in failure messages.
void PrintTo(const Damage& c, std::ostream* os)
{
    *os << c.name;
}

class Refusal : public ::testing::TestWithParam<Damage> {};

TEST_P(Refusal, RefusesTheFileAndKeepsItsIdentifier)
{
    // Every case starts from a fresh valid file, so the refusal can only come from its own change.
    std::vector<std::string> lines = Lines(FormatGameFile(SmallGame()));
    GetParam().change(lines);
    const ReadGameFile read = ParseGameFile(Join(lines));
    // Asks for the refusal, not for its ground, as one change can break two rules: 6 rows are too
    // few and also give 6 x 4 x 7 x 2 = 336 where the file says 392.
    EXPECT_FALSE(read.game);
    EXPECT_EQ(read.id, "QCQ6uP");
}

// Lines: 0 id, 1 R, 2 C, 3 M, 4 S, 5 SizeCheck, 6..54 cells, 55 LayoutCheck, 56..57 hops,
// 58 MovesCheck.
INSTANTIATE_TEST_SUITE_P(Files, Refusal,
                         ::testing::Values(Damage{"SizeCheckChanged", [](auto& l) { l[5] = " 393 "; }},
                                           Damage{"LayoutCheckChanged", [](auto& l) { l[55] = " 1 "; }},
                                           Damage{"MovesCheckChanged", [](auto& l) { l[58] = " 104 "; }},
                                           Damage{"RowsSix", [](auto& l) { l[1] = " 6 "; }},
                                           Damage{"RowsSeventeen", [](auto& l) { l[1] = " 17 "; }},
                                           Damage{"StartColumnZero", [](auto& l) { l[4] = " 0 "; }},
                                           Damage{"StartColumnPastTheBoard", [](auto& l) { l[4] = " 8 "; }},
                                           Damage{"HopCountNegative", [](auto& l) { l[3] = "-1 "; }},
                                           Damage{"HopCountBeyondSixteenBits",
                                                  [](auto& l) { l[3] = " 40000 "; }},
                                           Damage{"ACellTwice", [](auto& l) { l[7] = " 2 "; }},
                                           Damage{"CellZero", [](auto& l) { l[6] = " 0 "; }},
                                           Damage{"HopZero", [](auto& l) { l[56] = " 0 "; }},
                                           Damage{"HopPastTheBoard", [](auto& l) { l[57] = " 50 "; }},
                                           Damage{"CutShort", [](auto& l) { l.resize(58); }},
                                           Damage{"CutBeforeTheCells", [](auto& l) { l.resize(6); }},
                                           Damage{"NotANumber", [](auto& l) { l[2] = "x"; }},
                                           Damage{"NumberWithTrailingText", [](auto& l) { l[56] = " 39x "; }},
                                           Damage{"CheckValueNotANumber", [](auto& l) { l[58] = ""; }}),
                         [](const auto& info) { return std::string(info.param.name); });

struct QuotedIdCase {
    const char* line; // the first line of the file
    const char* id;   // what it reads as
    bool opens;
};

// A quoted identifier that its plain line would not give back is refused, so that every game
// opened saves to a file that opens as the same game.
TEST(GameFile, QuotedIdentifierOpensOnlyWhenItsLineReadsBack)
{
    // The writer puts no quotes around an identifier. One with a comma, a line break or a blank at
    // either end would therefore not come back whole from the saved file, while a blank in the
    // middle does no harm.
    const QuotedIdCase cases[] = {{"\"a,b\"", "a,b", false},   {"\"a\r\nb\"", "a\r\nb", false},
                                  {"\"a\rb\"", "a\rb", false}, {"\"a\nb\"", "a\nb", false},
                                  {"\" a\"", " a", false},     {"\"a \"", "a ", false},
                                  {"\"a b\"", "a b", true},    {"\"QCQ6uP\"", "QCQ6uP", true}};
    // Drops the six characters of QCQ6uP but keeps the line end after them, so the quoted text
    // takes the place of the identifier alone.
    const std::string rest = FormatGameFile(SmallGame()).substr(6);
    for (const QuotedIdCase& c : cases) {
        const ReadGameFile read = ParseGameFile(c.line + rest);
        // The text between the quotes is read even when the game is refused, including one that
        // runs across a line break.
        EXPECT_EQ(read.id, c.id) << c.line;
        ASSERT_EQ(read.game.has_value(), c.opens) << c.line;
        if (read.game) {
            // Saves the opened game and reads it again: this is the promise for which the other
            // identifiers are turned away.
            EXPECT_EQ(ParseGameFile(FormatGameFile(*read.game)).game->id, c.id) << c.line;
        }
    }
}

TEST(GameFile, EmptyFileHasNoIdentifier)
{
    const ReadGameFile read = ParseGameFile("");
    EXPECT_FALSE(read.game);
    // No identifier at all, which differs from a file whose first line could be read.
    EXPECT_FALSE(read.id);
}

TEST(GameFile, RenameReplacesOnlyTheFirstLine)
{
    const std::string bytes = FormatGameFile(SmallGame());
    const std::string renamed = RenamedGameFile(bytes, "New one");
    // Everything from the first line end on must stay byte for byte the same. The check values
    // remain valid because the identifier is not part of them.
    EXPECT_EQ(renamed, "New one" + bytes.substr(6));
    ASSERT_TRUE(ParseGameFile(renamed).game);
    EXPECT_EQ(ParseGameFile(renamed).game->id, "New one");
}

struct NameCase {
    const char* name;
    bool ok;
};

TEST(GameName, TypedNamesStayInTheFolderAndReadBack)
{
    // Refused are path separators, the colon, the folder names . and .., the wildcard, control
    // characters, and the comma and quote that the first line could not give back. An empty name
    // passes this check.
    const NameCase cases[] = {{"../x", false},    {"a/b", false},  {"a\\b", false}, {"a,b", false},
                              {"..", false},      {".", false},    {"a:b", false},  {"a\"b", false},
                              {"a*b", false},     {"a\tb", false}, {"", true},      {"QCQ6uP", true},
                              {"my game 1", true}};
    for (const NameCase& c : cases)
        EXPECT_EQ(IsGameName(c.name), c.ok) << '"' << c.name << '"';
}

} // namespace
} // namespace hopmaze::test
