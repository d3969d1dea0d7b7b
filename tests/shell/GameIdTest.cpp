/*
 * Checks DateCode, which turns a date and time into a short identifier, and the DateTime values it
 * is given. DateCodeTest builds a DateTime from the parts of each case and compares the code; the
 * last test checks the parts, the day count and differences directly.
 */
#include "shell/model/GameId.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>

namespace {

// The id has one character per field from 0-9, A-Z, a-z, with the year counted from 2000.
// 2004-06-08 19:14:25 gives 4, 6, 8, then J for 19, E for 14 and P for 25.
struct IdCase {
    int year, month, day, hour, minute, second;
    const char* id;
};

// Shown by gtest for a failing case instead of a dump of the struct's bytes.
void PrintTo(const IdCase& c, std::ostream* os)
{
    *os << c.year << '-' << c.month << '-' << c.day << ' ' << c.hour << ':' << c.minute << ':' << c.second
        << " -> " << c.id;
}

class DateCodeTest : public ::testing::TestWithParam<IdCase> {};

TEST_P(DateCodeTest, CodesEachFieldByTheAlphabet)
{
    const IdCase& c = GetParam();
    EXPECT_EQ(shell::DateCode(shell::DateTime::FromParts(c.year, c.month, c.day, c.hour, c.minute, c.second)),
              c.id);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, DateCodeTest,
    ::testing::Values(IdCase{2004, 6, 8, 19, 14, 25, "468JEP"}, IdCase{2005, 2, 10, 23, 59, 59, "52ANxx"},
                      IdCase{2010, 12, 31, 9, 36, 10, "ACV9aA"}, IdCase{2000, 1, 1, 0, 0, 0, "011000"},
                      // a year of 62 or more has no character
                      IdCase{2062, 1, 1, 0, 0, 0, "11000"}, IdCase{2099, 12, 31, 23, 59, 59, "CVNxx"},
                      IdCase{2061, 1, 1, 10, 36, 59, "z11Aax"}),
    [](const ::testing::TestParamInfo<IdCase>& info) {
        // e.g. At20040608_191425_Is468JEP
        const IdCase& c = info.param;
        char name[64];
        std::snprintf(name, sizeof name, "At%04d%02d%02d_%02d%02d%02d_Is%s", c.year, c.month, c.day, c.hour,
                      c.minute, c.second, c.id);
        return std::string(name);
    });

TEST(DateCode, SameSecondGivesSameIdentifier)
{
    const auto t = shell::DateTime::FromParts(2026, 12, 21, 22, 49, 8);
    EXPECT_EQ(shell::DateCode(t), shell::DateCode(t));
}

TEST(DateTime, PartsRoundTripAndDays)
{
    const auto t = shell::DateTime::FromParts(2026, 2, 28, 13, 5, 9);
    EXPECT_EQ(t.year(), 2026);
    EXPECT_EQ(t.month(), 2);
    EXPECT_EQ(t.day(), 28);
    EXPECT_EQ(t.hour(), 13);
    EXPECT_EQ(t.minute(), 5);
    EXPECT_EQ(t.second(), 9);
    // Day 0 is 1899-12-30, so 1900-01-01 is day 2 and noon adds a half.
    EXPECT_DOUBLE_EQ(shell::DateTime::FromParts(1900, 1, 1, 12).days(), 2.5);
    // 2026 is no leap year: 60 seconds to midnight and 5 after it make 65.
    EXPECT_EQ(
        (shell::DateTime::FromParts(2026, 3, 1, 0, 0, 5) - shell::DateTime::FromParts(2026, 2, 28, 23, 59, 0))
            .seconds(),
        65);
}

} // namespace
