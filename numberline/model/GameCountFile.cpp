/*
 * Converts the stored game count to and from text; 32767 is still accepted, while 32768 reads as
 * 0.
 */
#include "numberline/model/GameCountFile.h"

#include "shell/model/Text.h"

namespace numberline {

int ReadGameCount(const std::optional<std::string>& bytes)
{
    if (!bytes)
        return 0;
    const long long count = shell::ReadNumber(*bytes);
    return count < 0 || count > 32767 ? 0 : static_cast<int>(count);
}

std::string FormatGameCount(int count)
{
    return shell::PrintNumber(count) + "\r\n";
}

} // namespace numberline
