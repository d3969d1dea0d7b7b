#pragma once

#include "shell/ui/Files.h"
#include "support/FileBytes.h"

#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace test_support {

// A window test's program folder: a fresh temporary folder and its data files by name.
struct DataFolder {
    QString path(const char* name) const { return folder.filePath(QLatin1String(name)); }
    std::optional<std::string> fileText(const char* name) const { return FileBytes(path(name)); }
    void writeFile(const char* name, const std::string& bytes) const
    {
        ASSERT_TRUE(shell::ui::WriteFileAtomically(path(name), bytes));
    }

    QTemporaryDir folder;
};

} // namespace test_support
