#include "cardswap/model/LevelFile.h"

#include <gtest/gtest.h>

namespace {

using cardswap::Level;

// What follows the first number is ignored, so "2,1" is Intermediate. An empty file, letters,
// other bytes and the number 7 all end at Expert.
TEST(LevelFile, FirstNumberChoosesTheLevel)
{
    const struct {
        const char* bytes;
        Level level;
    } cases[] = {
        {" 1 \r\n", Level::Beginner},
        {" 2 \r\n", Level::Intermediate},
        {" 3 \r\n", Level::Expert},
        {"7\r\n", Level::Expert},
        {"", Level::Expert},
        {"abc\r\n", Level::Expert},
        {"2,1\r\n", Level::Intermediate},
        {"\xff\xfe", Level::Expert},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(cardswap::ParseLevelFile(c.bytes), c.level);
    }
}

TEST(LevelFile, WritesOnePrintedNumberAndReadsItBack)
{
    EXPECT_EQ(cardswap::FormatLevelFile(Level::Beginner), " 1 \r\n");
    for (Level level : {Level::Beginner, Level::Intermediate, Level::Expert})
        EXPECT_EQ(cardswap::ParseLevelFile(cardswap::FormatLevelFile(level)), level);
    for (Level level : {Level::Beginner, Level::Intermediate, Level::Expert})
        EXPECT_LE(cardswap::FormatLevelFile(level).size(), cardswap::MaxLevelFileBytes);
    EXPECT_EQ(cardswap::LevelCardsOf(Level::Beginner), 13);
    EXPECT_EQ(cardswap::LevelCardsOf(Level::Intermediate), 26);
    EXPECT_EQ(cardswap::LevelCardsOf(Level::Expert), 52);
}

} // namespace
