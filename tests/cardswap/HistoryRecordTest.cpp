/*
 * Pins down the text form of stored games: the columns of a record, which lines count as records,
 * the rows of the list, and how a history is searched and rewritten. Most tests build a
 * StoredGame, turn it into a record with NewRecord and into a line with FormatRecord, then look at
 * columns or read the line back with ParseRecord. The last test carries a parsed record on into
 * the table's state. Indexes in the code count from 0, while the column numbers in its comments
 * count from 1.
 */
#include "cardswap/model/HistoryRecord.h"
#include "cardswap/model/OpenedGame.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

namespace {

using cardswap::CardSetOption;
using cardswap::Edition;
using cardswap::HistoryRecord;
using Layout = std::array<int, cardswap::MaxCards + 1>;

// Two packs in a fixed order that is not the identity: position k holds 105 - k.
Layout TwoPacks()
{
    // Position 1 holds 104 and position 104 holds 1, so a formatter that wrote the position in
    // place of the card would be caught.
    Layout layout{};
    for (int k = 1; k <= 104; ++k)
        layout[k] = 105 - k;
    return layout;
}

// One pack: 52 cards reversed in positions 1..52, nothing behind.
Layout OnePack()
{
    Layout layout{};
    for (int k = 1; k <= 52; ++k)
        layout[k] = 53 - k;
    return layout;
}

// murrel: top cards reversed in slots 1..52, targets in order behind them.
Layout Layers()
{
    // Position 1 holds 52 and position 53 holds 53: the top cards stay within 1 to 52 and the
    // targets within 53 to 104, as a murrel record needs.
    Layout layout = OnePack();
    for (int k = 53; k <= 104; ++k)
        layout[k] = k;
    return layout;
}

// Writes the expected layout without the code under test: card 7 becomes "007", and 104 entries
// make 312 characters. Position 0 is left out.
std::string LayoutText(const Layout& layout)
{
    std::string text;
    for (int k = 1; k <= 104; ++k) {
        // Three digits and the closing null; a number of four digits would be cut by snprintf.
        char entry[4];
        std::snprintf(entry, sizeof entry, "%03d", layout[k]);
        text += entry;
    }
    return text;
}

// The blanks around the author are there to be trimmed. 187 seconds must come out as 00:03:07 and
// the date as 03/05/24.
cardswap::StoredGame Game(std::optional<char> digit, const Layout& layout, int score = 12)
{
    cardswap::StoredGame game;
    game.digit = digit;
    game.layout = layout;
    game.score = score;
    game.elapsed = shell::DateTime::FromSeconds(3 * 60 + 7);
    game.author = "  Anna Lee ";
    game.now = shell::DateTime::FromParts(2024, 3, 5, 21, 40, 0);
    return game;
}

// A history holds lines of records: one longer than the longest record is none, and a full
// history of the longest records fits the reader's bound.
TEST(HistoryRecord, AHistoryHoldsNoLineLongerThanARecord)
{
    const std::string record =
        cardswap::FormatRecord(cardswap::NewRecord("id", Game('1', TwoPacks())), Edition::Pellow);
    ASSERT_EQ(record.size(), cardswap::LongestRecordLength);
    // The 2 added to a record's size is its "\r\n".
    EXPECT_LE(cardswap::MaxHistoryRecords * (record.size() + 2), cardswap::MaxHistoryBytes);
    // The check is about length, not content: short and empty lines pass, as does a last line
    // without a line end. One character over fails, and so does a long line that follows a good
    // one.
    const std::pair<std::string, bool> cases[] = {
        {"", true},
        {record + "\r\n" + record + "\r\n", true},
        {"short\r\n\r\n" + record, true},
        {record + "x\r\n", false},
        {record + "\r\n" + std::string(10000, 'x') + "\r\n", false},
    };
    for (const auto& [bytes, fits] : cases)
        EXPECT_EQ(cardswap::FitsHistory(bytes), fits) << bytes.size();
}

TEST(HistoryRecord, TwoPackRecordColumnByColumn)
{
    // The blanks around the identifier are dropped before it is padded to its sixteen columns, so
    // it starts in column 1.
    const HistoryRecord record = cardswap::NewRecord("  g1 x  ", Game('2', TwoPacks()));
    const std::string expected = std::string("g1 x            ") // 1-16 identifier
                                 + "03/05/24"                    // 17-24 date created
                                 + "00:03:07"                    // 25-32 time
                                 + "        "                    // 33-40
                                 + "03/05/24"                    // 41-48 date of the time
                                 + "Anna Lee        "            // 49-64 author of the time
                                 + "    0012"                    // 65-72 score
                                 + "        "                    // 73-80
                                 + "03/05/24"                    // 81-88 date of the score
                                 + "Anna Lee        "            // 89-104 author of the score
                                 + "2"                           // 105 option digit
                                 + LayoutText(TwoPacks());       // 106-417
    EXPECT_EQ(cardswap::FormatRecord(record, Edition::Pellow), expected);
    EXPECT_EQ(expected.size(), 417u);
    // Index 105 is column 106, just after the digit: positions 1 and 2 hold cards 104 and 103.
    EXPECT_EQ(expected.substr(105, 6), "104103");
}

// A one-pack record is as long as any other of its edition, with 000 for an empty position.
TEST(HistoryRecord, OnePackStoresFiftyTwoCardsAndFiftyTwoEmptyPositions)
{
    const std::string line =
        cardswap::FormatRecord(cardswap::NewRecord("one", Game('0', OnePack())), Edition::Pellow);
    ASSERT_EQ(line.size(), 417u);
    EXPECT_EQ(line[104], '0');
    EXPECT_EQ(line.substr(105, 6), "052051");
    // Position 52 is entry 51 from 0, so it starts at 105 + 153 = 258 and holds the last card, 1.
    // The 156 zeros of positions 53 to 104 begin at 261.
    EXPECT_EQ(line.substr(105 + 51 * 3, 3), "001");
    EXPECT_EQ(line.substr(105 + 52 * 3), std::string(52 * 3, '0'));
}

// Where the layout starts depends on the edition: reading a pellowone line with pellow's offset
// would be one character off in every card number.
TEST(HistoryRecord, EachEditionPutsItsLayoutAfterItsDigit)
{
    const struct {
        Edition edition;
        std::optional<char> digit;
        Layout layout;
        std::size_t length;
        std::size_t firstCardAt; // from 0
        const char* firstCard;
    } cases[] = {
        {Edition::Pellow, '1', TwoPacks(), 417, 105, "104"},
        // pellowone keeps no digit: the first card number is in columns 105-107.
        {Edition::PellowOne, std::nullopt, TwoPacks(), 416, 104, "104"},
        {Edition::Murrel, '4', Layers(), 417, 105, "052"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.edition));
        const std::string line =
            cardswap::FormatRecord(cardswap::NewRecord("id", Game(c.digit, c.layout)), c.edition);
        ASSERT_EQ(line.size(), c.length);
        EXPECT_EQ(cardswap::RecordLength(c.edition), c.length);
        EXPECT_EQ(line.substr(c.firstCardAt, 3), c.firstCard);
        if (c.digit) {
            EXPECT_EQ(line[104], *c.digit);
        }
    }
}

// Pellow takes the digit from the table option and murrel from the number of level cards, while
// pellowone stores none even when an option is set.
TEST(HistoryRecord, StoredDigitOfEachEdition)
{
    cardswap::CardTableState state;
    EXPECT_EQ(cardswap::StoredDigit(Edition::Pellow, state), std::nullopt); // before the first game
    state.TableOption = CardSetOption::OneSet;
    EXPECT_EQ(cardswap::StoredDigit(Edition::Pellow, state), '0');
    state.TableOption = CardSetOption::Unoffered;
    EXPECT_EQ(cardswap::StoredDigit(Edition::Pellow, state), '3');
    EXPECT_EQ(cardswap::StoredDigit(Edition::PellowOne, state), std::nullopt);
    // Of the sizes tried, 39 shares '4' with 52, so the stored digit does not tell those two
    // apart.
    for (const auto& [cards, digit] : {std::pair{13, '1'}, {26, '2'}, {52, '4'}, {39, '4'}}) {
        state.LevelCards = cards;
        EXPECT_EQ(cardswap::StoredDigit(Edition::Murrel, state), digit) << cards;
    }
}

// Follows the table's values through StoredGameOf into the line, where a mix-up of score, time or
// author would show in the wrong columns.
TEST(HistoryRecord, StoredGameTakesTheTableAtTheMomentOfSaving)
{
    cardswap::CardTableState state;
    state.TableOption = CardSetOption::TwoSimilar;
    state.Layout = TwoPacks();
    state.Score = 31;
    state.ElapsedTime = shell::DateTime::FromSeconds(3600 + 2 * 60 + 3);
    const auto game =
        cardswap::StoredGameOf(Edition::Pellow, state, "Bob", shell::DateTime::FromParts(2023, 12, 31));
    const std::string line = cardswap::FormatRecord(cardswap::NewRecord("x", game), Edition::Pellow);
    // Date and time are neighbours without a separator: "12/31/23" and then "01:02:03", from 3723
    // seconds.
    EXPECT_EQ(line.substr(16, 16), "12/31/2301:02:03");
    EXPECT_EQ(line.substr(64, 8), "    0031");
    EXPECT_EQ(line.substr(48, 16), "Bob             ");
    EXPECT_EQ(line[104], '1');
    EXPECT_EQ(line.substr(105, 3), "104");
}

// Columns are found by position, so a value that outgrew its field would shift all that follows.
// Scores are therefore held between 0 and 9999: 10000 is written as 9999 and -5 as 0000.
TEST(HistoryRecord, FieldsKeepTheirWidths)
{
    const struct {
        int score;
        const char* field;
    } scores[] = {
        {0, "    0000"}, {12, "    0012"}, {9999, "    9999"}, {10000, "    9999"}, {-5, "    0000"}};
    for (const auto& s : scores) {
        const std::string line = cardswap::FormatRecord(
            cardswap::NewRecord("id", Game('2', TwoPacks(), s.score)), Edition::Pellow);
        EXPECT_EQ(line.size(), 417u) << s.score;
        EXPECT_EQ(line.substr(64, 8), s.field) << s.score;
    }

    // Long identifiers and names are cut; a line end typed into one would split the record.
    cardswap::StoredGame game = Game('2', TwoPacks());
    game.author = "A very long nick name";
    const HistoryRecord record = cardswap::NewRecord("ABCDEFGHIJKLMNOPQRSTUVWXYZ", game);
    EXPECT_EQ(record.identifier, "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(record.timeAuthor, "A very long nick");
    // The line end is put in after NewRecord, so it is FormatRecord itself that must deal with it.
    // It turns "\r" and "\n" into one blank each, which keeps the width and leaves a single line.
    HistoryRecord broken = record;
    broken.identifier = "a\r\nb";
    const std::string line = cardswap::FormatRecord(broken, Edition::Pellow);
    EXPECT_EQ(line.substr(0, 16), "a  b            ");
    EXPECT_EQ(cardswap::HistoryLines(line + "\r\n").size(), 1u);
}

// Commas, quotes, tabs and outer blanks are plain characters here, because fields end at fixed
// columns and not at a separator.
TEST(HistoryRecord, ReadsBackByColumnsWhatCommaFieldsWouldLose)
{
    const char* identifiers[] = {"", " lead", "a,b", "say \"hi\"", "tab\there", "ends in blanks  "};
    for (const char* id : identifiers) {
        SCOPED_TRACE(id);
        cardswap::StoredGame game = Game('3', TwoPacks());
        game.author = "O'Neil, \"Jo\"";
        HistoryRecord record = cardswap::NewRecord("", game);
        // Set directly, as NewRecord would trim the leading blank of " lead". It is then padded to
        // sixteen, since a parsed field comes back at full width and the comparison takes in the
        // whole record.
        record.identifier = id;
        record.identifier.resize(16, ' ');
        const auto back =
            cardswap::ParseRecord(cardswap::FormatRecord(record, Edition::Pellow), Edition::Pellow);
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, record);
        // Twelve characters and four blanks: the padding is part of what is read back.
        EXPECT_EQ(back->scoreAuthor, "O'Neil, \"Jo\"    ");
    }
    for (Edition edition : {Edition::PellowOne, Edition::Murrel}) {
        const Layout layout = edition == Edition::Murrel ? Layers() : TwoPacks();
        const std::optional<char> digit =
            edition == Edition::Murrel ? std::optional<char>('2') : std::nullopt;
        const HistoryRecord record = cardswap::NewRecord("x, y", Game(digit, layout));
        EXPECT_EQ(cardswap::ParseRecord(cardswap::FormatRecord(record, edition), edition), record);
    }
}

// Starts from lines that parse and spoils one thing at a time, so that each refusal points to one
// rule.
TEST(HistoryRecord, LinesThatAreNoRecordAreRefused)
{
    const std::string good =
        cardswap::FormatRecord(cardswap::NewRecord("id", Game('2', TwoPacks())), Edition::Pellow);
    // Were the unspoilt line refused as well, the refusals below would prove nothing.
    ASSERT_TRUE(cardswap::ParseRecord(good, Edition::Pellow));
    const std::string onePack =
        cardswap::FormatRecord(cardswap::NewRecord("id", Game('0', OnePack())), Edition::Pellow);
    ASSERT_TRUE(cardswap::ParseRecord(onePack, Edition::Pellow));

    // The lambdas return their string by value, so the edit is made on a temporary copy and both
    // good and onePack stay as they were for the next case.
    const struct {
        const char* what;
        std::function<std::string()> line;
        Edition edition = Edition::Pellow;
    } cases[] = {
        {"empty", [] { return std::string(); }},
        {"too short", [&] { return good.substr(0, 416); }},
        {"too long", [&] { return good + " "; }},
        {"an entry with a blank", [&] { return std::string(good).replace(200, 1, " "); }},
        {"an entry with a sign", [&] { return std::string(good).replace(105, 3, "-01"); }},
        {"a card beyond the packs", [&] { return std::string(good).replace(105, 3, "105"); }},
        {"a card twice", [&] { return std::string(good).replace(105, 3, "103"); }},
        {"a hole in two packs", [&] { return std::string(good).replace(105, 3, "000"); }},
        {"a card behind one pack", [&] { return std::string(onePack).replace(105 + 52 * 3, 3, "053"); }},
        {"pellow's record in pellowone", [&] { return good; }, Edition::PellowOne},
        {"one pack in pellowone", [&] { return onePack.substr(0, 104) + onePack.substr(105); },
         Edition::PellowOne},
        {"a target among murrel's top cards",
         [&] {
             // Cards 52 and 53 change places between positions 1 and 53. All 104 cards are still
             // there once, so the line can fail only by the rule that keeps the two layers apart.
             const std::string layers =
                 cardswap::FormatRecord(cardswap::NewRecord("id", Game('1', Layers())), Edition::Murrel);
             return std::string(layers).replace(105, 3, "053").replace(105 + 52 * 3, 3, "052");
         },
         Edition::Murrel},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(cardswap::ParseRecord(c.line(), c.edition)) << c.what;
}

// Identifier and authors are cut to ten characters. The starts that other tests rely on follow
// from the widths: date created at 11, score at 21, date of the score at 30, time at 53 and its
// date at 65.
TEST(HistoryRecord, ListRowOfEightyFiveColumns)
{
    cardswap::StoredGame game = Game('2', TwoPacks());
    game.author = "Alexandra Longname";
    const HistoryRecord record = cardswap::NewRecord("Game-2024-03-05x", game);
    const std::vector<std::string> rows = cardswap::ListRows({record});
    ASSERT_EQ(rows.size(), 1u);
    const std::string expected = std::string("Game-2024-") + " " + "03/05/24" + "  " + "0012   " + "  " +
                                 "03/05/24" + "   " + "Alexandra " + "  " + "00:03:07  " + "  " +
                                 "03/05/24  " + "Alexandra ";
    EXPECT_EQ(rows[0], expected);
    EXPECT_EQ(rows[0].size(), 85u);
    EXPECT_EQ(rows[0].substr(21, 7), "0012   ");
}

// A date or time that cannot be read takes the text of the row above, field by field: the second
// row borrows both 03/05/24 dates and 00:03:07 but shows its own 12/31/99.
TEST(HistoryRecord, UnreadableDatesShowTheRowBefore)
{
    HistoryRecord first = cardswap::NewRecord("first", Game('2', TwoPacks()));
    HistoryRecord second = first;
    second.identifier = "second";
    second.dateCreated = "02/30/24"; // no such day
    second.scoreDate = "ab/cd/ef";
    second.time = "25:00:00";
    second.timeDate = "12/31/99";
    HistoryRecord third = first;
    third.dateCreated = "02/29/24"; // a leap day
    // A score is treated differently: unreadable text shows as 0000 and does not borrow from the
    // row above.
    third.score = "  junk  ";

    const std::vector<std::string> rows = cardswap::ListRows({first, second, third});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].substr(11, 8), "03/05/24");
    EXPECT_EQ(rows[1].substr(30, 8), "03/05/24");
    EXPECT_EQ(rows[1].substr(53, 8), "00:03:07");
    EXPECT_EQ(rows[1].substr(65, 8), "12/31/99");
    EXPECT_EQ(rows[2].substr(11, 8), "02/29/24");
    EXPECT_EQ(rows[2].substr(21, 7), "0000   ");

    // Nothing readable came before the first row.
    HistoryRecord lost = first;
    // The first row has no row to borrow from, so the field stays blank at its full width of
    // eight.
    lost.dateCreated = "        ";
    EXPECT_EQ(cardswap::ListRows({lost})[0].substr(11, 8), "        ");
    for (const std::string& row : rows)
        EXPECT_EQ(row.size(), 85u);
}

// A date as it stands in a record, and whether the list should show it as it is.
struct DateCase {
    const char* text;
    bool readable;
};

// GoogleTest finds this by the type's namespace, so it has to stay beside DateCase. It makes a
// failing case print its date rather than the bytes of the struct.
void PrintTo(const DateCase& c, std::ostream* os)
{
    *os << c.text;
}

// Runs the test below once for each date in the list that follows it.
class DateField : public ::testing::TestWithParam<DateCase> {};

// Each of the three date columns, after a row dated 03/05/24.
TEST_P(DateField, ShowsAsWrittenOrAsTheRowBefore)
{
    const DateCase c = GetParam();
    const HistoryRecord first = cardswap::NewRecord("first", Game('2', TwoPacks()));
    HistoryRecord second = first;
    // One expected text serves for all three columns because the first record's three dates are
    // the same, 03/05/24.
    second.dateCreated = second.scoreDate = second.timeDate = c.text;
    const std::string expected = c.readable ? c.text : "03/05/24";
    const std::string row = cardswap::ListRows({first, second})[1];
    EXPECT_EQ(row.substr(11, 8), expected);
    EXPECT_EQ(row.substr(30, 8), expected);
    EXPECT_EQ(row.substr(65, 8), expected);
}

// The refused dates have a month or day of 00, a month 13, or a day their month lacks. 02/29/00 is
// readable, which fits 2000 but not 1900, as that was no leap year.
INSTANTIATE_TEST_SUITE_P(HistoryRecord, DateField,
                         ::testing::Values(DateCase{"00/10/24", false}, DateCase{"03/00/24", false},
                                           DateCase{"13/01/24", false}, DateCase{"02/29/23", false},
                                           DateCase{"04/31/24", false}, DateCase{"02/29/00", true},
                                           DateCase{"12/31/99", true}));

// A history of records (and one line that is none) to search and rewrite.
class HistoryFile : public ::testing::Test {
protected:
    // The identifier is set after NewRecord so that it reaches the formatter as given;
    // FormatRecord pads it, which makes "Game1" and "Game1" with eleven blanks the same sixteen
    // columns.
    std::string line(const char* id)
    {
        HistoryRecord record = cardswap::NewRecord("", Game('2', TwoPacks()));
        record.identifier = id;
        return cardswap::FormatRecord(record, Edition::Pellow);
    }
    void SetUp() override
    {
        lines = {line("Game1"), line("game1"), "not a record", line("Game1           "), line("Other")};
        records = cardswap::ReadRecords(lines, Edition::Pellow);
    }
    std::vector<std::string> lines;
    std::vector<cardswap::StoredRecord> records;
};

// Splitting undoes formatting, including the line that is no record, and an empty file gives no
// lines rather than one empty line.
TEST_F(HistoryFile, LinesComeBackWithCrLf)
{
    const std::string bytes = cardswap::FormatHistory(lines);
    EXPECT_EQ(bytes.substr(417, 2), "\r\n");
    EXPECT_EQ(cardswap::HistoryLines(bytes), lines);
    EXPECT_TRUE(cardswap::HistoryLines("").empty());
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[2].line, 3u);
}

// The result holds line numbers, not indexes into records: the second "Game1" is records[2] but is
// reported as 3. ComposeHistory takes the same numbers as the lines to drop.
TEST_F(HistoryFile, IdentifiersMatchOverSixteenColumnsWithCase)
{
    EXPECT_EQ(cardswap::RecordIdentifier("  Game1   "), "Game1           ");
    EXPECT_EQ(cardswap::FindDuplicates(records, cardswap::RecordIdentifier("Game1  ")),
              (std::vector<std::size_t>{0, 3}));
    EXPECT_EQ(cardswap::FindDuplicates(records, cardswap::RecordIdentifier("game1")),
              (std::vector<std::size_t>{1}));
    EXPECT_TRUE(cardswap::FindDuplicates(records, cardswap::RecordIdentifier("GAME1")).empty());
}

TEST_F(HistoryFile, NewFileKeepsOrderDropsReplacedAndAppends)
{
    const HistoryRecord added = cardswap::NewRecord("Game1", Game('0', OnePack()));
    const std::string addedLine = cardswap::FormatRecord(added, Edition::Pellow);

    EXPECT_EQ(cardswap::ComposeHistory(lines, {}, added, Edition::Pellow),
              cardswap::FormatHistory({lines[0], lines[1], lines[2], lines[3], lines[4], addedLine}));
    EXPECT_EQ(cardswap::ComposeHistory(lines, {0, 3}, added, Edition::Pellow),
              cardswap::FormatHistory({lines[1], lines[2], lines[4], addedLine}));
    EXPECT_EQ(cardswap::ComposeHistory({}, {}, added, Edition::Pellow), addedLine + "\r\n");
}

// The identifier goes into the question at its full sixteen columns, so the blanks before
// "already" belong to it.
TEST(HistoryRecord, DuplicateQuestionKeepsTheTrailingBlanks)
{
    EXPECT_EQ(cardswap::DuplicateTitle, "The Game Already Exists.");
    EXPECT_EQ(cardswap::DuplicateQuestion("Game1           "),
              "The game with ID= Game1           already exists.\r\nDo you want replace it?");
}

// Opening a record sets the number of cards, the layout and the deal mode in all editions. The
// digit sets the table option in pellow and the level cards in murrel. An unknown digit leaves
// pellow without an option, and murrel ends at 52 level cards for '9'.
TEST(OpenedGame, RecordSetsTheTableForItsDeal)
{
    const struct {
        Edition edition;
        std::optional<char> digit;
        Layout layout;
        int cardCount;
        std::optional<CardSetOption> option;
        int levelCards;
    } cases[] = {
        {Edition::Pellow, '0', OnePack(), 52, CardSetOption::OneSet, 52},
        {Edition::Pellow, '2', TwoPacks(), 104, CardSetOption::TwoDifferent, 52},
        {Edition::Pellow, '3', TwoPacks(), 104, CardSetOption::Unoffered, 52},
        {Edition::Pellow, '7', TwoPacks(), 104, std::nullopt, 52},
        {Edition::Pellow, ' ', OnePack(), 52, std::nullopt, 52},
        {Edition::PellowOne, std::nullopt, TwoPacks(), 104, CardSetOption::TwoSimilar, 52},
        {Edition::Murrel, '1', Layers(), 104, CardSetOption::TwoSimilar, 13},
        {Edition::Murrel, '2', Layers(), 104, CardSetOption::TwoSimilar, 26},
        {Edition::Murrel, '3', Layers(), 104, CardSetOption::TwoSimilar, 39},
        {Edition::Murrel, '4', Layers(), 104, CardSetOption::TwoSimilar, 52},
        {Edition::Murrel, '9', Layers(), 104, CardSetOption::TwoSimilar, 52},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, c.digit.value_or('-')) + " edition " +
                     std::to_string(static_cast<int>(c.edition)));
        // The record goes through its text and back, so the table is set from what a file can hold
        // and not from the values the case began with.
        const std::string line =
            cardswap::FormatRecord(cardswap::NewRecord("id", Game(c.digit, c.layout)), c.edition);
        const auto record = cardswap::ParseRecord(line, c.edition);
        ASSERT_TRUE(record);

        cardswap::CardTableState state;
        // Starts at the opposite count, 104 where 52 is expected and the reverse, so a count that
        // was left alone fails.
        state.CardCount = c.cardCount == 52 ? 104 : 52;
        state.TableOption = CardSetOption::TwoSimilar; // left alone where the edition keeps no option
        state.LevelCards = 52;
        state.dealMode = cardswap::DealMode::New;
        cardswap::ApplyOpenedRecord(state, *record, c.edition);
        EXPECT_EQ(state.CardCount, c.cardCount);
        EXPECT_EQ(state.TableOption, c.option);
        EXPECT_EQ(state.LevelCards, c.levelCards);
        EXPECT_EQ(state.Layout, c.layout);
        EXPECT_EQ(state.dealMode, cardswap::DealMode::Opened);
    }
}

} // namespace
