#pragma once

#include "shell/ui/Files.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <string>

namespace test_support {

// A file that a test or the program under test wrote, whole: no bound of a game's layout applies.
inline std::optional<std::string> FileBytes(const QString& path)
{
    return shell::ui::ReadFileBytes(path, SIZE_MAX);
}

} // namespace test_support
