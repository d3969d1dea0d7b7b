#include "shell/ui/Files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using shell::ui::DataFile;
using shell::ui::ReadDataFile;

constexpr std::size_t Bound = 1000;

struct Folder {
    Folder() { EXPECT_TRUE(dir.isValid()); }
    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }
    // A file of size bytes that takes no room on the disk: its bytes are never written.
    void sparse(const char* name, qint64 size) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(size));
    }
    QTemporaryDir dir;
};

// A missing file gets its defaults; one that is there but cannot be read must be told apart, for
// it must never be written over.
TEST(ReadDataFile, TellsAMissingFileFromOneThatCannotBeRead)
{
    Folder folder;
    const DataFile missing = ReadDataFile(folder.path("Players.cmb"), Bound);
    EXPECT_EQ(missing.status, DataFile::Status::Missing);
    EXPECT_FALSE(missing.unreadable());

    ASSERT_TRUE(shell::ui::WriteFileAtomically(folder.path("Level.txt"), " 2 \r\n"));
    const DataFile read = ReadDataFile(folder.path("Level.txt"), Bound);
    EXPECT_EQ(read.status, DataFile::Status::Read);
    EXPECT_EQ(read.bytes, " 2 \r\n");

    // A folder by the file's name is there, and no file can be read from it.
    ASSERT_TRUE(QDir(folder.dir.path()).mkdir("History1.hst"));
    const DataFile blocked = ReadDataFile(folder.path("History1.hst"), Bound);
    EXPECT_TRUE(blocked.unreadable());
    EXPECT_TRUE(blocked.bytes.empty());
}

// The bound is the most a file may hold: one byte more is refused unread (a file of a gigabyte
// would otherwise take seconds and as much memory), while the rules viewer keeps the start.
TEST(ReadDataFile, RefusesAFileLargerThanItsBoundUnread)
{
    Folder folder;
    struct Case {
        qint64 size;
        DataFile::Status whole;
        std::size_t startKept;
    };
    const Case cases[] = {
        {0, DataFile::Status::Read, 0},
        {Bound, DataFile::Status::Read, Bound},
        {Bound + 1, DataFile::Status::TooLarge, Bound},
        {qint64(1) << 34, DataFile::Status::TooLarge, Bound},
    };
    for (const Case& c : cases) {
        folder.sparse("file", c.size);
        const DataFile whole = ReadDataFile(folder.path("file"), Bound);
        EXPECT_EQ(whole.status, c.whole) << c.size;
        EXPECT_TRUE(whole.status == DataFile::Status::Read || whole.bytes.empty()) << c.size;
        EXPECT_EQ(whole.unreadable(), c.whole != DataFile::Status::Read) << c.size;
        EXPECT_EQ(shell::ui::ReadFileBytes(folder.path("file"), Bound).has_value(),
                  c.whole == DataFile::Status::Read)
            << c.size;

        const DataFile start = shell::ui::ReadFileStart(folder.path("file"), Bound);
        EXPECT_EQ(start.status, DataFile::Status::Read) << c.size;
        EXPECT_EQ(start.bytes, std::string(c.startKept, '\0')) << c.size;
    }
}

// A FIFO would hold the window until something writes to it, and a device may never end: only
// regular files are read, and a FIFO is never opened. A link to a regular file is that file.
TEST(ReadDataFile, ReadsRegularFilesOnly)
{
    Folder folder;
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder.path("Games.wdg")).constData(), 0600), 0);
    const DataFile fifo = ReadDataFile(folder.path("Games.wdg"), Bound);
    EXPECT_EQ(fifo.status, DataFile::Status::Unreadable);
    EXPECT_EQ(shell::ui::ReadFileStart(folder.path("Games.wdg"), Bound).status, DataFile::Status::Unreadable);
    EXPECT_EQ(ReadDataFile(QStringLiteral("/dev/zero"), Bound).status, DataFile::Status::Unreadable);

    ASSERT_TRUE(shell::ui::WriteFileAtomically(folder.path("real"), "x"));
    ASSERT_TRUE(QFile::link(folder.path("real"), folder.path("link")));
    EXPECT_EQ(ReadDataFile(folder.path("link"), Bound).bytes, "x");
}

// A write that fails says why, so that the message can tell the player; nothing is left behind.
TEST(WriteFileAtomically, AFailureGivesTheSystemsReason)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path() + QLatin1Char('/');
    ASSERT_TRUE(QDir(dir.path()).mkdir("taken.skr"));
    const struct {
        QString name;
        QString why;
    } cases[] = {
        {QString(300, QLatin1Char('n')) + ".skr", QStringLiteral("too long")},
        {QStringLiteral("taken.skr"), QString()},
    };
    for (const auto& c : cases) {
        QString why;
        EXPECT_FALSE(shell::ui::WriteFileAtomically(folder + c.name, "x", &why)) << c.name.toStdString();
        EXPECT_FALSE(why.isEmpty());
        EXPECT_TRUE(why.contains(c.why, Qt::CaseInsensitive)) << why.toStdString();
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

} // namespace
