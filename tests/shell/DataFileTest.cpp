#include "shell/ui/Files.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using shell::ui::DataFile;
using shell::ui::ReadDataFile;

// A missing file gets its defaults; one that is there but cannot be read must be told apart, for
// it must never be written over.
TEST(ReadDataFile, TellsAMissingFileFromOneThatCannotBeRead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path() + QLatin1Char('/');

    const DataFile missing = ReadDataFile(folder + "Players.cmb");
    EXPECT_EQ(missing.status, DataFile::Status::Missing);
    EXPECT_FALSE(missing.unreadable());

    ASSERT_TRUE(shell::ui::WriteFileAtomically(folder + "Level.txt", " 2 \r\n"));
    const DataFile read = ReadDataFile(folder + "Level.txt");
    EXPECT_EQ(read.status, DataFile::Status::Read);
    EXPECT_EQ(read.bytes, " 2 \r\n");

    // A folder by the file's name is there, and no file can be read from it.
    ASSERT_TRUE(QDir(dir.path()).mkdir("History1.hst"));
    const DataFile blocked = ReadDataFile(folder + "History1.hst");
    EXPECT_TRUE(blocked.unreadable());
    EXPECT_TRUE(blocked.bytes.empty());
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
