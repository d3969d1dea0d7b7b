/*
 * Rejects a name at its first unacceptable character, then compares the trimmed whole with the two
 * directory entries.
 */
#include "shell/model/GameName.h"

#include "shell/model/Text.h"

namespace shell {

bool NamesFileInFolder(std::string_view name, std::string_view refused)
{
    for (const char c : name) {
        // As a signed char, a Latin-1 letter such as 0xE9 would be negative and fall below 0x20.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F)
            return false;
        if (refused.find(c) != std::string_view::npos)
            return false;
    }
    const std::string trimmed = Trim(name);
    return trimmed != "." && trimmed != "..";
}

} // namespace shell
