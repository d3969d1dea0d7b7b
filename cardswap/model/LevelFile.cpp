/*
 * Converts the level between its enum value, the number text of the file and the count of target
 * cards it puts in play.
 */
#include "cardswap/model/LevelFile.h"

#include "shell/model/FieldReader.h"
#include "shell/model/Text.h"

namespace cardswap {

Level ParseLevelFile(std::string_view bytes)
{
    shell::FieldReader reader(bytes);
    if (reader.atEnd())
        return Level::Expert;
    // FormatLevelFile writes Expert as 3, which has no case of its own here and comes back through
    // the default.
    switch (reader.nextNumber()) {
    case 1:
        return Level::Beginner;
    case 2:
        return Level::Intermediate;
    default:
        return Level::Expert;
    }
}

std::string FormatLevelFile(Level level)
{
    return shell::PrintNumber(static_cast<int>(level)) + "\r\n";
}

int LevelCardsOf(Level level)
{
    switch (level) {
    case Level::Beginner:
        return 13;
    case Level::Intermediate:
        return 26;
    case Level::Expert:
        break;
    }
    return 52;
}

} // namespace cardswap
