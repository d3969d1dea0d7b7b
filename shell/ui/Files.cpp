#include "shell/ui/Files.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace shell::ui {

QString AppDir()
{
    QString dir = QCoreApplication::applicationDirPath();
    // A root folder already ends in a slash.
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir;
}

namespace {

// Closes the descriptor however the read ends.
struct Descriptor {
    int fd;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// Reads a regular file, at most maxBytes of it when the rest may be left (cut), else refusing a
// larger one. The type is checked before the file is opened, and the open cannot block, so a FIFO
// put in its place between the two is refused as well instead of waiting for a writer.
DataFile Read(const QString& path, std::size_t maxBytes, bool cut)
{
    DataFile file;
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::stat(name.constData(), &info) != 0) {
        file.status =
            errno == ENOENT || errno == ENOTDIR ? DataFile::Status::Missing : DataFile::Status::Unreadable;
        return file;
    }
    file.status = DataFile::Status::Unreadable;
    if (!S_ISREG(info.st_mode))
        return file;
    const Descriptor in{::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (in.fd < 0 || ::fstat(in.fd, &info) != 0 || !S_ISREG(info.st_mode))
        return file;
    const auto size = static_cast<std::uintmax_t>(info.st_size);
    if (!cut && size > maxBytes) {
        file.status = DataFile::Status::TooLarge;
        return file;
    }

    // One byte past the bound tells a file that grew since it was looked at.
    const std::size_t limit = cut || maxBytes == SIZE_MAX ? maxBytes : maxBytes + 1;
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(std::min<std::uintmax_t>(size, limit)));
    char buffer[65536];
    while (bytes.size() < limit) {
        const ssize_t got = ::read(in.fd, buffer, std::min(sizeof buffer, limit - bytes.size()));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return file;
        if (got == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    if (bytes.size() > maxBytes) {
        file.status = DataFile::Status::TooLarge;
        return file;
    }
    file.status = DataFile::Status::Read;
    file.bytes = std::move(bytes);
    return file;
}

} // namespace

DataFile ReadDataFile(const QString& path, std::size_t maxBytes)
{
    return Read(path, maxBytes, false);
}

std::optional<std::string> ReadFileBytes(const QString& path, std::size_t maxBytes)
{
    DataFile file = ReadDataFile(path, maxBytes);
    if (file.status != DataFile::Status::Read)
        return std::nullopt;
    return std::move(file.bytes);
}

DataFile ReadFileStart(const QString& path, std::size_t maxBytes)
{
    return Read(path, maxBytes, true);
}

bool WriteFileAtomically(const QString& path, const std::string& bytes, QString* why)
{
    QSaveFile file(path);
    const auto failed = [&] {
        if (why)
            *why = file.errorString();
        return false;
    };
    if (!file.open(QIODevice::WriteOnly))
        return failed();
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
        const bool reported = failed();
        file.cancelWriting();
        return reported;
    }
    return file.commit() || failed();
}

bool WriteFileWithoutSync(const QString& path, const std::string& bytes)
{
    // A pipe by the name would block the open until something read it.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool written =
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
    file.close();
    return written && file.error() == QFileDevice::NoError;
}

QString FromLatin1(const std::string& text)
{
    // Passing the length keeps zero bytes inside the text.
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ToLatin1(const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

std::optional<std::string> TypedLatin1(const QString& text)
{
    for (const QChar c : text) {
        // One character above 0xFF refuses the whole text: U+00E9 passes, U+20AC does not.
        if (c.unicode() > 0xFF)
            return std::nullopt;
    }
    return ToLatin1(text);
}

} // namespace shell::ui
