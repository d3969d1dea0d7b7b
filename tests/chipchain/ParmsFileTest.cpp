/*
 * Checks the text form of the settings in both directions without a window or a file on disk:
 * WriteParms turns a Parms into lines, ReadParms turns text or nothing back into one. Reading
 * never fails as a whole in these cases; a value that is missing or unusable takes its own default
 * and the others stand.
 */
#include "chipchain/model/ParmsFile.h"

#include <gtest/gtest.h>
#include <limits>
#include <ostream>

namespace chipchain {
namespace {

// A number that is not negative has a blank where the minus sign would be, and each is followed by
// a blank and CR LF.
const std::string DefaultFile = " 12 \r\n 12 \r\n 5 \r\n 6 \r\n-2147483633 \r\n 5263615 \r\n 65535 \r\n"
                                " 32768 \r\n 16777088 \r\n 16711680 \r\n 41152 \r\n 16711935 \r\n"
                                " 12648384 \r\n 12632319 \r\n 16576 \r\n 8388608 \r\n-2147483634 \r\n";

TEST(ParmsFile, DefaultsWrittenByteForByte)
{
    EXPECT_EQ(WriteParms(DefaultParms()), DefaultFile);
    EXPECT_EQ(ReadParms(DefaultFile), DefaultParms());
}

TEST(ParmsFile, WrittenInTheOrderRowsColsChipsColors)
{
    Parms parms = DefaultParms();
    // Colours and chips differ, so a swap would show. The 22 characters compared below are two
    // lines of 6 and two of 5.
    parms.params = {30, 10, 9, 4}; // rows, cols, colors, chips
    parms.colors[0] = 7;
    const std::string text = WriteParms(parms);
    EXPECT_EQ(text.substr(0, 22), " 30 \r\n 10 \r\n 4 \r\n 9 \r\n");
    EXPECT_EQ(ReadParms(text), parms);
}

// The reader takes no more than the widest settings can be.
TEST(ParmsFile, TheWidestSettingsFitTheReadersBound)
{
    Parms parms;
    // -32768 takes 9 bytes with its blank and line end, and the lowest 32-bit number takes 14: 4 *
    // 9 + 13 * 14 = 218.
    parms.params = {-32768, -32768, -32768, -32768};
    parms.colors.fill(std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(WriteParms(parms).size(), MaxParmsBytes);
}

struct BrokenCase {
    const char* name;
    std::string text;
    Parms expected;
};

// Starts from the defaults, so a case names only what its text changes. The plain function pointer
// accepts only lambdas without captures.
Parms With(void (*change)(Parms&))
{
    Parms parms = DefaultParms();
    change(parms);
    return parms;
}

// The case's name in the test list and in failure messages.
void PrintTo(const BrokenCase& c, std::ostream* os)
{
    *os << c.name;
}

class ParmsFileFallback : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(ParmsFileFallback, EachUnusableValueTakesItsDefault)
{
    EXPECT_EQ(ReadParms(GetParam().text), GetParam().expected);
}

// In RowsAbove30 only 31 is replaced, by 12, while 30, 10 and 2 are kept. In ColourNoNumber "red"
// still uses up its line: colour 1 keeps its default and 255 lands in colour 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParmsFileFallback,
    ::testing::Values(
        // The close before any game writes zeros for the parameters.
        BrokenCase{"FourZeros", " 0 \r\n 0 \r\n 0 \r\n 0 \r\n 1 \r\n 2 \r\n",
                   With([](Parms& p) { p.colors[0] = 1, p.colors[1] = 2; })},
        BrokenCase{"RowsAbove30", " 31 \r\n 30 \r\n 10 \r\n 2 \r\n",
                   With([](Parms& p) { p.params.Cols = 30, p.params.Chips = 10, p.params.Colors = 2; })},
        BrokenCase{"ColourNoNumber", " 12 \r\n 12 \r\n 5 \r\n 6 \r\n 0 \r\nred\r\n 255 \r\n",
                   With([](Parms& p) { p.colors[0] = 0, p.colors[2] = 255; })},
        BrokenCase{"FiveLinesOnly", " 20 \r\n 25 \r\n 7 \r\n 3 \r\n 99 \r\n", With([](Parms& p) {
                       p.params = {20, 25, 3, 7}, p.colors[0] = 99;
                   })},
        BrokenCase{"Empty", "", DefaultParms()}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

TEST(ParmsFile, MissingFileGivesTheDefaults)
{
    EXPECT_EQ(ReadParms(std::nullopt), DefaultParms());
}

} // namespace
} // namespace chipchain
