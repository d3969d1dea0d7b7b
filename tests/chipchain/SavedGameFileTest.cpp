/*
 * Checks the saved game format by writing games to text, reading them back, and damaging a good
 * file one place at a time. The text runs in a fixed order: five counts, 13 colours, the cell
 * colours by row, the chips' start cells, then the moves. The counts decide how much must follow,
 * so the reader checks them first and answers with either a SavedGame or a SavedGameError that
 * names the first field it could not take.
 */
#include "chipchain/model/SavedGameFile.h"

#include "shell/model/Text.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <limits>

using chipchain::FormatSavedGameFile;
using chipchain::LoggedMove;
using chipchain::ParseSavedGameFile;
using chipchain::SavedGame;
using chipchain::SavedGameError;

namespace {

// Binary mode keeps CR LF as it stands, which the byte for byte comparison needs. A file that
// cannot be opened gives an empty string.
std::string Fixture(const std::string& name)
{
    std::ifstream in(std::string(FIXTURES_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// An error is reported with its reason and an empty game is returned, so the caller's checks go on
// instead of std::get throwing on the wrong alternative.
SavedGame Parsed(const std::string& bytes)
{
    auto result = ParseSavedGameFile(bytes);
    if (const auto* error = std::get_if<SavedGameError>(&result))
        ADD_FAILURE() << error->reason;
    return std::holds_alternative<SavedGame>(result) ? std::get<SavedGame>(result) : SavedGame{};
}

// A 12 x 12 board with 5 chips on the arch and 3 moves, as the game writes it.
TEST(SavedGameFile, TheWalkReadsAndWritesByteForByte)
{
    const std::string bytes = Fixture("Walk.gam");
    const SavedGame game = Parsed(bytes);

    EXPECT_EQ(game.params, (chipchain::GameParameters{12, 12, 6, 5}));
    EXPECT_EQ(game.colors, chipchain::DefaultColors());
    ASSERT_EQ(game.boardBytes.size(), 144u);
    EXPECT_EQ(game.boardBytes[0], 1);
    // Cells count from 0 along the rows: 124 = 10 * 12 + 4 is row 10, column 4, and 143 is the
    // last cell.
    EXPECT_EQ(game.boardBytes[124], 2);
    EXPECT_EQ(game.boardBytes[143], 5);
    EXPECT_EQ(game.chipStart, (std::vector<int>{124, 136, 125, 126, 138}));
    // A move is from cell, to cell and chip. The first takes chip 3 from 125 to 113, one row of 12
    // up.
    EXPECT_EQ(game.moves, (std::vector<LoggedMove>{{125, 113, 3}, {136, 137, 2}, {124, 136, 1}}));

    // 5 counts, 13 colours, 12 rows, 1 start line and 3 moves make 34 lines, and the blank one
    // that closes the file is the 35th.
    EXPECT_EQ(shell::SplitLines(bytes).size(), 35u);
    EXPECT_EQ(FormatSavedGameFile(game), bytes);
}

// The reader takes no more than the largest game: every count, colour, cell and move at its
// widest fits the bound, and still reads back.
TEST(SavedGameFile, TheLargestGameFitsTheReadersBound)
{
    using namespace chipchain;
    SavedGame game;
    game.params = {MaxBoardSide, MaxBoardSide, MaxChips, MaxColors};
    game.colors.fill(std::numeric_limits<std::int32_t>::min());
    game.boardBytes.assign(MaxBoardSide * MaxBoardSide, MaxColors);
    // Start cells are read without a range check, so even the lowest 32-bit number comes back. The
    // cells of a move must be on the board: 899 is the last one of 30 x 30.
    game.chipStart.assign(MaxChips, std::numeric_limits<std::int32_t>::min());
    game.moves.assign(MaxSteps, LoggedMove{899, 899, MaxChips});
    const std::string bytes = FormatSavedGameFile(game);
    EXPECT_LE(bytes.size(), MaxSavedGameFileBytes);
    EXPECT_EQ(Parsed(bytes), game);
}

TEST(SavedGameFile, NumbersTakeTheirWrittenForms)
{
    SavedGame game;
    game.params = {1, 2, 10, 2};
    game.boardBytes = {10, 1};
    game.chipStart = {0, 1};
    // The writer does not check ranges: cell 16 is not on this board of two cells, but it shows a
    // two-digit number in the middle field.
    game.moves = {{5, 16, 1}, {0, 1, 10}};
    const std::string text = FormatSavedGameFile(game);
    const std::vector<std::string> lines = shell::SplitLines(text);
    ASSERT_EQ(lines.size(), 23u);
    EXPECT_EQ(lines[22], "");
    EXPECT_EQ(lines[0], " 1 ");
    EXPECT_EQ(lines[5], " 0 ");
    // Cell colours are padded to two digits. In a move the to cell and the chip are padded as
    // well, but the from cell is not, hence "5, 16, 01" and "0, 01, 10".
    EXPECT_EQ(lines[18], "10, 01");
    EXPECT_EQ(lines[19], " 0 ,  1 ");
    EXPECT_EQ(lines[20], "5, 16, 01");
    EXPECT_EQ(lines[21], "0, 01, 10");
    EXPECT_TRUE(text.ends_with("0, 01, 10\r\n\r\n"));
}

// What Save As writes before any board: no rows, no start line, no moves.
TEST(SavedGameFile, TheZeroGameHasNoStartLineAndReopens)
{
    const SavedGame zero;
    const std::string text = FormatSavedGameFile(zero);
    std::string expected;
    // With counts of zero only the 5 counts and 13 colours are left, followed by the closing blank
    // line.
    for (int line = 0; line < 5 + 13; ++line)
        expected += " 0 \r\n";
    EXPECT_EQ(text, expected + "\r\n");
    EXPECT_EQ(Parsed(text), zero);
}

TEST(SavedGameFile, ReadingTakesNumbersAsTheFieldsComeWhateverTheLines)
{
    std::string text = " 1 \r\n 2 \r\n 1 \r\n 2 \r\n 1 \r\n";
    // Read as 32 bits with a sign: 2147483663 - 4294967296 = -2147483633.
    text += "2147483663,"; // the button face as an unsigned number
    for (int i = 1; i < 13; ++i)
        text += "7,";
    // Cell colours 2 and 1, start cell 1, then the move. Extra blanks, a leading zero, a plus sign
    // and a bare LF are accepted, and the closing blank line may be absent.
    text += "  02 ,1\r\n+1\n1, 0, 1";
    const SavedGame game = Parsed(text);
    EXPECT_EQ(game.colors[0], chipchain::SystemButtonFace);
    EXPECT_EQ(game.boardBytes, (std::vector<std::uint8_t>{2, 1}));
    EXPECT_EQ(game.chipStart, std::vector<int>{1});
    EXPECT_EQ(game.moves, (std::vector<LoggedMove>{{1, 0, 1}}));
}

struct Damage {
    const char* name;
    int line; // 1-based line of the walk to replace, or 0 to cut the file before line `cut`
    const char* replacement;
    const char* reason;
};

void PrintTo(const Damage& damage, std::ostream* out)
{
    *out << damage.name;
}

class DamagedFile : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedFile, IsRefusedWithItsReason)
{
    std::vector<std::string> lines = shell::SplitLines(Fixture("Walk.gam"));
    const Damage& d = GetParam();
    if (d.line > 0)
        lines[static_cast<std::size_t>(d.line - 1)] = d.replacement;
    else
        lines.resize(std::stoul(d.replacement));
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";

    const auto result = ParseSavedGameFile(bytes);
    ASSERT_TRUE(std::holds_alternative<SavedGameError>(result));
    EXPECT_EQ(std::get<SavedGameError>(result).reason, d.reason);
}

// The reasons count cells and colours from 0 but moves and chips from 1. The limits for cells,
// cell colours and chips in a move come from the file's own counts: 144 cells, 6 colours and 5
// chips here.
INSTANTIATE_TEST_SUITE_P(
    SavedGameFile, DamagedFile,
    ::testing::Values(
        Damage{"Short", 0, "20", "it ends before the colour of cell 24"},
        Damage{"ShortOfMoves", 0, "33", "it ends before move 3: its from cell"},
        Damage{"Rows31", 1, " 31 ", "Rows is 31, outside 0 to 30"},
        Damage{"Chips11", 3, " 11 ", "Chips is 11, outside 0 to 10"},
        Damage{"NegativeSteps", 5, "-1 ", "the step count is -1, outside 0 to 32767"},
        Damage{"Steps32768", 5, " 32768 ", "the step count is 32768, outside 0 to 32767"},
        Damage{"Colors11", 4, " 11 ", "Colors is 11, outside 0 to 10"},
        Damage{"Byte0", 19, "00, 04, 01, 04, 01, 04, 01, 04, 01, 04, 01, 04",
               "the colour of cell 0 is 0, outside 1 to 6"},
        Damage{"Byte7", 30, "02, 05, 02, 05, 05, 05, 02, 05, 02, 05, 02, 07",
               "the colour of cell 143 is 7, outside 1 to 6"},
        Damage{"MoveToCell144", 33, "136, 144, 02", "move 2: its to cell is 144, outside 0 to 143"},
        Damage{"MoveFromCell144", 32, "144, 113, 03", "move 1: its from cell is 144, outside 0 to 143"},
        Damage{"MoveFromCellMinus1", 32, "-1, 113, 03", "move 1: its from cell is -1, outside 0 to 143"},
        Damage{"MoveToCellMinus1", 32, "125, -1, 03", "move 1: its to cell is -1, outside 0 to 143"},
        Damage{"MoveOfChip6", 34, "124, 136, 06", "move 3: its chip is 6, outside 1 to 5"},
        Damage{"WordForNumber", 2, "twelve", "Cols is not a number: \"twelve\""},
        Damage{"EmptyLineForNumber", 6, "", "colour 0 is not a number: \"\""},
        Damage{"NumberWithJunk", 31, " 124 ,  136x,  125 ,  126 ,  138 ",
               "the start cell of chip 2 is not a number: \"136x\""}),
    [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

TEST(SavedGameFile, MoreChipsThanCellsAreRefused)
{
    // The limit is the smaller of 10 and the number of cells, here 1 * 3 = 3. The text stops after
    // the chips, yet the reason is the count and not the early end, so it is checked as soon as it
    // is read.
    const auto result = ParseSavedGameFile(" 1 \r\n 3 \r\n 4 \r\n");
    ASSERT_TRUE(std::holds_alternative<SavedGameError>(result));
    EXPECT_EQ(std::get<SavedGameError>(result).reason, "Chips is 4, outside 0 to 3");
}

} // namespace
