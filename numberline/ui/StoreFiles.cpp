#include "numberline/ui/StoreFiles.h"

#include "shell/ui/Files.h"

namespace numberline::ui {

namespace {

// The bytes of a file, an empty text for a missing one, nothing for one that cannot be read or
// is larger than maxBytes.
std::optional<std::string> ReadOrEmpty(const QString& path, std::size_t maxBytes)
{
    shell::ui::DataFile file = shell::ui::ReadDataFile(path, maxBytes);
    if (file.unreadable())
        return std::nullopt;
    return std::move(file.bytes);
}

} // namespace

StoreFiles::StoreFiles(const QString& folder)
    : folder_(folder)
{
}

std::optional<int> StoreFiles::readCount() const
{
    return ParseGameCount(ReadOrEmpty(countPath(), MaxCountFileBytes).value_or(std::string()));
}

bool StoreFiles::countReadable() const
{
    return ReadOrEmpty(countPath(), MaxCountFileBytes).has_value();
}

std::optional<GameStore> StoreFiles::readStore(std::optional<int> count) const
{
    std::optional<std::string> bytes = ReadOrEmpty(recordsPath(), MaxStoreBytes);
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
