#include "numberline/ui/StoreFiles.h"

#include "shell/ui/Files.h"

#include <QFileInfo>

namespace numberline::ui {

namespace {

// The bytes of a file, an empty text for a missing one, nothing for one that cannot be read.
std::optional<std::string> ReadOrEmpty(const QString& path)
{
    if (!QFileInfo::exists(path))
        return std::string();
    return shell::ui::ReadFileBytes(path);
}

} // namespace

StoreFiles::StoreFiles(const QString& folder)
    : folder_(folder)
{
}

std::optional<int> StoreFiles::readCount() const
{
    return ParseGameCount(ReadOrEmpty(countPath()).value_or(std::string()));
}

bool StoreFiles::countReadable() const
{
    return ReadOrEmpty(countPath()).has_value();
}

std::optional<GameStore> StoreFiles::readStore(std::optional<int> count) const
{
    std::optional<std::string> bytes = ReadOrEmpty(recordsPath());
    if (!bytes)
        return std::nullopt;
    return GameStore(std::move(*bytes), count);
}

bool StoreFiles::writeRecords(const std::string& bytes) const
{
    return shell::ui::WriteFileAtomically(recordsPath(), bytes);
}

bool StoreFiles::writeCount(int count) const
{
    return shell::ui::WriteFileAtomically(countPath(), FormatGameCount(count));
}

} // namespace numberline::ui
