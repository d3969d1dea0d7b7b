/*
 * Checks that the count of saved games survives a write and a read, and that unusable text reads
 * as 0.
 */
#include "numberline/model/GameCountFile.h"

#include <gtest/gtest.h>

namespace numberline {
namespace {

TEST(GameCountFile, ReadsTheCountAndTakesWhatCannotBeOneAsNone)
{
    EXPECT_EQ(ReadGameCount(std::string(" 4 \r\n")), 4);
    EXPECT_EQ(ReadGameCount(std::string("12")), 12);
    EXPECT_EQ(ReadGameCount(std::nullopt), 0);
    EXPECT_EQ(ReadGameCount(std::string()), 0);
    EXPECT_EQ(ReadGameCount(std::string("four")), 0);
    EXPECT_EQ(ReadGameCount(std::string("-3 \r\n")), 0);
    // The text is a valid number but too large for a count, so it is dropped like the others.
    EXPECT_EQ(ReadGameCount(std::string(" 40000 \r\n")), 0);
}

TEST(GameCountFile, WritesThePrintFormWithCrLf)
{
    EXPECT_EQ(FormatGameCount(4), " 4 \r\n");
    EXPECT_EQ(FormatGameCount(0), " 0 \r\n");
    EXPECT_EQ(ReadGameCount(FormatGameCount(321)), 321);
}

} // namespace
} // namespace numberline
