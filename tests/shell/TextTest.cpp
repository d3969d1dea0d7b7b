/*
 * Pins down the text helpers behind the games' screens and files: numbers and times turned into
 * text, numbers read back, rounding, trimming, padding and the splitting of texts into lines.
 * Nearly every test walks a table of inputs with their exact results, blanks included, since a
 * single blank more or less would shift a column. The tests share no state and may run in any
 * order. Two helpers are also tied together: what PrintNumber writes, ReadNumber must read back
 * unchanged.
 */
#include "shell/model/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using shell::DateTime;

constexpr long long Max = std::numeric_limits<long long>::max();
// Min has no positive counterpart in long long, so code that turns a negative number positive
// before taking its digits overflows on it. That is why Min stands in so many tables.
constexpr long long Min = std::numeric_limits<long long>::min();

// The first place is kept for the sign, so 5 and -3 both take three characters. The values beyond
// 32 bits must come out whole too.
TEST(PrintNumber, SignOrBlankThenDigitsThenOneBlank)
{
    const struct {
        long long value;
        const char* text;
    } cases[] = {
        {5, " 5 "},
        {-3, "-3 "},
        {0, " 0 "},
        {12648384, " 12648384 "},
        {-2147483634, "-2147483634 "},
        {Max, " 9223372036854775807 "},
        {Min, "-9223372036854775808 "},
    };
    for (const auto& c : cases) {
        // The trace names the row in a failure message. EXPECT does not stop the loop, so one run
        // reports every row that fails.
        SCOPED_TRACE(c.value);
        EXPECT_EQ(shell::PrintNumber(c.value), c.text);
    }
}

// A 0 in the pattern prints a zero where the number has no digit left, a # prints nothing there.
// The leftmost place takes all digits that remain, so no number is cut: 1234 with "0-0" puts 4 in
// the last place and 123 in the first, giving "123-4". A column therefore grows when its number is
// too long: 12345 with "    0000" is nine characters, not eight.
TEST(FormatNumber, PatternsOfTheGames)
{
    const struct {
        long long value;
        const char* pattern;
        // A literal stays even when the # before it prints nothing, so 5 with "#-0" gives "-5",
        // the same text as a real minus five. The sign of a negative number goes before leading
        // blanks as well, which makes the text one character longer.
        const char* text;
    } cases[] = {
        // the score on the menu bar
        {0, "###0", "0"},
        {7, "###0", "7"},
        {1234, "###0", "1234"},
        {12345, "###0", "12345"},
        // record columns: four blanks then four digits, and four digits then three blanks
        {12, "    0000", "    0012"},
        {0, "    0000", "    0000"},
        {9999, "    0000", "    9999"},
        {12345, "    0000", "    12345"},
        {12, "0000   ", "0012   "},
        {0, "0000   ", "0000   "},
        {12345, "0000   ", "12345   "},
        {12, "0000", "0012"},
        {123456, "0000", "123456"},
        // suit counts: nothing for 0
        {0, "##", ""},
        {3, "##", "3"},
        {26, "##", "26"},
        {104, "##", "104"},
        {0, "###", ""},
        {42, "###", "42"},
        {0, "##0", "0"},
        {5, "##0", "5"},
        {999, "##0", "999"},
        {1000, "##0", "1000"},
        {0, "00 ", "00 "},
        {7, "00 ", "07 "},
        {123, "00 ", "123 "},
        {0, "0", "0"},
        {9, "0", "9"},
        {10, "0", "10"},
        {0, "000", "000"},
        {7, "000", "007"},
        {104, "000", "104"},
        {1000, "000", "1000"},
        {0, "00", "00"},
        {5, "00", "05"},
        {99, "00", "99"},
        {100, "00", "100"},
        // digits fill the places from the right, literals between them stay
        {1234, "0-0", "123-4"},
        {5, "0-0", "0-5"},
        {5, "#-0", "-5"},
        // a negative number has its sign in front of everything
        {-5, "###0", "-5"},
        {-12, "    0000", "-    0012"},
        {-12, "0000   ", "-0012   "},
        {-3, "##", "-3"},
        {-7, "00 ", "-07 "},
        {Min, "0", "-9223372036854775808"},
        {Max, "##", "9223372036854775807"},
        // no pattern: the plain number
        {-42, "", "-42"},
        {0, "", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " with \"" + c.pattern + "\"");
        EXPECT_EQ(shell::FormatNumber(c.value, c.pattern), c.text);
    }
}

// Case matters in the codes: MM is the month, mm the minutes. Hours run to 23, and h differs from
// hh only below 10, where it drops the zero. Codes are taken from the left, the longest first:
// "hhh" is hh and then h, so 19 hours print as "1919".
TEST(FormatDateTime, PatternsOfTheGames)
{
    // Month, day, minute and second are all below 10, so a missing zero would show. The morning
    // value does the same for the hour, where h and hh part.
    const DateTime saved = DateTime::FromParts(2004, 6, 8, 19, 4, 5);
    const DateTime morning = DateTime::FromParts(2010, 12, 31, 9, 36, 10);
    const struct {
        DateTime value;
        const char* pattern;
        const char* text;
    } cases[] = {
        {saved, "MM/dd/yy", "06/08/04"},
        {saved, "MM/dd/yy  ", "06/08/04  "},
        {saved, "hh:mm:ss", "19:04:05"},
        {saved, "hh:mm:ss ", "19:04:05 "},
        {saved, "hh:mm:ss  ", "19:04:05  "},
        {saved, " h:mm:ss", " 19:04:05"},
        {saved, "h:mm:ss", "19:04:05"},
        {saved, "MMddyy_hhmm", "060804_1904"},
        {morning, "MM/dd/yy", "12/31/10"},
        {morning, "hh:mm:ss", "09:36:10"},
        {morning, " h:mm:ss", " 9:36:10"},
        {morning, "MMddyy_hhmm", "123110_0936"},
        {DateTime::FromParts(1999, 1, 2, 0, 0, 0), "MM/dd/yy", "01/02/99"},
        {DateTime::FromParts(2000, 2, 29, 23, 59, 59), "MMddyy_hhmm", "022900_2359"},
        // single letters other than h are no codes
        {saved, "M d y m s", "M d y m s"},
        {saved, "hhh", "1919"},
        {saved, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(shell::FormatDateTime(c.value, c.pattern), c.text);
    }
}

TEST(FormatDateTime, ElapsedTimeShowsItsTimeOfDay)
{
    // Two minutes before midnight, so the longer spans end on another day. The result must depend
    // on the difference alone and not on the dates at its ends.
    const DateTime start = DateTime::FromParts(2026, 3, 1, 23, 58, 0);
    const struct {
        std::int64_t seconds;
        const char* pattern;
        const char* text;
    } cases[] = {
        {0, " h:mm:ss", " 0:00:00"},
        {0, "hh:mm:ss", "00:00:00"},
        {59, " h:mm:ss", " 0:00:59"},
        {3600 + 2 * 60 + 3, " h:mm:ss", " 1:02:03"},
        {10 * 3600, " h:mm:ss", " 10:00:00"},
        {23 * 3600 + 59 * 60 + 59, "hh:mm:ss", "23:59:59"},
        // the hours start again at 0 after a day
        {24 * 3600, " h:mm:ss", " 0:00:00"},
        {25 * 3600 + 3 * 60 + 4, " h:mm:ss", " 1:03:04"},
        {25 * 3600 + 3 * 60 + 4, "hh:mm:ss", "01:03:04"},
        // a clock set back gives a negative difference: counted back from midnight
        {-1, " h:mm:ss", " 23:59:59"},
        {-3661, "hh:mm:ss", "22:58:59"},
        {-86400, " h:mm:ss", " 0:00:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.seconds) + " s with \"" + c.pattern + "\"");
        // The difference is itself a DateTime, and its time of day is the elapsed time. Going back
        // 3661 seconds from midnight leaves 82739, which is 22:58:59.
        const DateTime elapsed = DateTime::FromSeconds(start.seconds() + c.seconds) - start;
        EXPECT_EQ(shell::FormatDateTime(elapsed, c.pattern), c.text);
    }
}

TEST(FormatDateTime, FarNegativeValuesDoNotCrash)
{
    // Half the minimum is still far outside any calendar year, but leaves room for offsets to be
    // added without overflow.
    const DateTime far = DateTime::FromSeconds(std::numeric_limits<std::int64_t>::min() / 2);
    // Only the length is checked: each code must fill exactly two places, so the text is as long
    // as its pattern of 17 characters, with no stray sign or longer year.
    EXPECT_EQ(shell::FormatDateTime(far, "MM/dd/yy hh:mm:ss").size(), 17u);
}

// Converting a double outside the range of long long is undefined in C++, so such values must be
// held at the limits before the conversion, and NaN gives 0. The double 9223372036854775808.0 is
// one above Max, and Max itself has no exact double, so a limit check has to count equality with
// that value as too large.
TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour)
{
    const struct {
        double value;
        long long rounded;
    } cases[] = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {-3.5, -4},
        {0.5, 0},
        {-0.5, 0},
        {1.5, 2},
        {2.4999, 2},
        {2.5001, 3},
        {-2.5001, -3},
        {-2.4999, -2},
        {7.0, 7},
        {0.0, 0},
        {32767.5, 32768},
        {1e300, Max},
        {-1e300, Min},
        {9223372036854775808.0, Max},
        {-9223372036854775808.0, Min},
        {std::numeric_limits<double>::infinity(), Max},
        {-std::numeric_limits<double>::infinity(), Min},
        {std::nan(""), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(shell::RoundHalfEven(c.value), c.rounded);
    }
}

TEST(ToInt16, RoundsThenChecksTheRange)
{
    const struct {
        // Empty means the value does not fit. NaN must be empty as well, though RoundHalfEven
        // turns it into 0, so the rounded value alone cannot decide. -32768.5 lies between -32769
        // and the even -32768, and so just fits.
        double value;
        std::optional<std::int16_t> result;
    } cases[] = {
        {0.0, 0},
        {12.5, 12},
        {13.5, 14},
        {-12.5, -12},
        {32767.0, 32767},
        {32767.4, 32767},
        {32766.5, 32766},
        // rounds to 32768, which no longer fits
        {32767.5, std::nullopt},
        {32768.0, std::nullopt},
        {-32768.0, -32768},
        // rounds to -32768, which still fits
        {-32768.5, -32768},
        {-32768.6, std::nullopt},
        {-32769.0, std::nullopt},
        {1e20, std::nullopt},
        {-1e20, std::nullopt},
        {std::nan(""), std::nullopt},
        {std::numeric_limits<double>::infinity(), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(shell::ToInt16(c.value), c.result);
    }
}

TEST(Trim, RemovesBlanksOnly)
{
    const struct {
        const char* text;
        // Cutting the left and then the right side, or the other way round, must give this same
        // text. A tab stops the cut: " \tx\t " loses only its outer blanks.
        const char* trimmed;
        const char* left;
        const char* right;
    } cases[] = {
        {"  Anna  ", "Anna", "Anna  ", "  Anna"},
        {"Anna Lee", "Anna Lee", "Anna Lee", "Anna Lee"},
        {"  Anna Lee ", "Anna Lee", "Anna Lee ", "  Anna Lee"},
        {"", "", "", ""},
        {"    ", "", "", ""},
        // tabs and line ends are not blanks to the runtime's trim
        {"\tAnna\r\n", "\tAnna\r\n", "\tAnna\r\n", "\tAnna\r\n"},
        {" \tx\t ", "\tx\t", "\tx\t ", " \tx\t"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        EXPECT_EQ(shell::Trim(c.text), c.trimmed);
        EXPECT_EQ(shell::LTrim(c.text), c.left);
        EXPECT_EQ(shell::RTrim(c.text), c.right);
    }
}

// The result is exactly as wide as asked for, whatever the text: shorter ones are filled up on the
// right, longer ones lose their end.
TEST(PadRight, PadsWithBlanksOrCuts)
{
    const struct {
        const char* text;
        std::size_t width;
        const char* result;
    } cases[] = {
        {"468JEP", 16, "468JEP          "},
        {"", 4, "    "},
        {"exactly16chars!!", 16, "exactly16chars!!"},
        {"a much longer identifier", 16, "a much longer id"},
        {"abc", 0, ""},
        {"", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(shell::PadRight(c.text, c.width), c.result);
    }
}

// Unlike PadRight this never fills up: "short" keeps its five characters when ten are asked for.
// Blanks count as characters, so a padded name cut to ten keeps four of them.
TEST(LeftChars, AtMostTheFirstCount)
{
    EXPECT_EQ(shell::LeftChars("468JEP          ", 10), "468JEP    ");
    EXPECT_EQ(shell::LeftChars("short", 10), "short");
    EXPECT_EQ(shell::LeftChars("abc", 0), "");
    EXPECT_EQ(shell::LeftChars("", 3), "");
}

// CR LF is one line end, any other CR or LF is one by itself: in "a\r\r\nb" the first CR ends "a"
// and the CR LF after it ends an empty line. A line end at the close of the text opens no further
// line, so "a\r" is one line and an empty text has none.
TEST(SplitLines, EachLineEndEndsOneLine)
{
    using Lines = std::vector<std::string>;
    const struct {
        const char* name;
        // A view with its own length, because a plain C string would end at the NUL of the last
        // row.
        std::string_view text;
        Lines lines;
    } cases[] = {
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"LF", "a\nb\n", {"a", "b"}},
        {"CR", "a\rb\r", {"a", "b"}},
        {"mixed", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"no final line end", "a\r\nb", {"a", "b"}},
        {"empty text", "", {}},
        {"one line end", "\r\n", {""}},
        {"empty lines kept", "a\r\n\r\n\nb\r\n", {"a", "", "", "b"}},
        {"LF CR is two line ends", "a\n\rb", {"a", "", "b"}},
        {"CR CR LF is two line ends", "a\r\r\nb", {"a", "", "b"}},
        {"lone CR at the end", "a\r", {"a"}},
        {"blanks kept", "  x  \r\n", {"  x  "}},
        {"NUL is an ordinary character", std::string_view("a\0b\n", 4), {std::string("a\0b", 3)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shell::SplitLines(c.text), c.lines);
    }
}

TEST(SplitLines, StopsAfterTheLinesAskedFor)
{
    // The rest of the text is dropped, not joined to the last line.
    EXPECT_EQ(shell::SplitLines("a\r\nb\nc", 2), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(shell::SplitLines("a\r\n", 0).empty());
}

// Every line counts, the last one without its line end too; CR LF ends one line.
TEST(LinesAtMost, NoLineLongerThanTheLength)
{
    const struct {
        std::string_view text;
        bool fits;
    } cases[] = {
        {"", true},
        {"abc", true},
        {"abcd", false},
        {"abc\r\nabc\r\n", true},
        {"abc\r\nabcd", false},
        {"ab\rabcd\n", false},
        {"\r\n\r\n\n", true},
        {"abcd\r\nabc", false},
    };
    // The limit is 3 for every row. Line ends do not count towards the length, or "abc\r\n" would
    // be too long, and a lone CR starts the count afresh.
    for (const auto& c : cases)
        EXPECT_EQ(shell::LinesAtMost(c.text, 3), c.fits) << c.text;
}

// Blanks and tabs are skipped, then one sign at most is taken, then digits up to the first other
// character; with no digit the result is 0. A blank after the sign already ends the number, so "-
// 5" is 0. Too large a number is held at the limit by its value, not by its count of digits: the
// long row of zeros before 17 still reads as 17.
TEST(ReadNumber, SignAndDigitsAfterBlanks)
{
    const struct {
        const char* text;
        long long value;
    } cases[] = {
        {" 5 ", 5},
        {"-3 ", -3},
        {"+7", 7},
        {"    0012", 12},
        {"0012   ", 12},
        {"\t 42\t", 42},
        {"", 0},
        {"   ", 0},
        {"abc", 0},
        {"-", 0},
        {"+", 0},
        {"-0", 0},
        {"12abc", 12},
        {"1,2", 1},
        {"3.7", 3},
        {"1 2", 1},
        {"- 5", 0},
        {"--5", 0},
        {" 12648384 ", 12648384},
        {"-2147483634 ", -2147483634},
        {"9223372036854775807", Max},
        {"-9223372036854775808", Min},
        // too long for long long: held at the limit
        {"9223372036854775808", Max},
        {"-9223372036854775809", Min},
        {"99999999999999999999999999999999999999999", Max},
        {"-99999999999999999999999999999999999999999", Min},
        {"000000000000000000000000000000000000000017", 17},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        EXPECT_EQ(shell::ReadNumber(c.text), c.value);
    }
}

TEST(ReadNumber, ReadsWhatPrintNumberWrites)
{
    // PrintNumber puts a blank or a sign in front and a blank behind, so the way back rests on
    // ReadNumber skipping the first and stopping at the last. Max and Min must survive without
    // being caught by the overflow check.
    for (long long v : {0LL, 1LL, -1LL, 32767LL, -32768LL, Max, Min}) {
        SCOPED_TRACE(v);
        EXPECT_EQ(shell::ReadNumber(shell::PrintNumber(v)), v);
    }
}

} // namespace
