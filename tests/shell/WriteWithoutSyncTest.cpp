#include "shell/ui/Files.h"
#include "support/FileBytes.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using shell::ui::WriteFileWithoutSync;

// A board dump is rewritten in place at every New: a shorter dump must not keep the tail of the
// one before it.
TEST(WriteFileWithoutSync, WritesANewFileAndReplacesALongerOneWhole)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("qwe.txt"));

    ASSERT_TRUE(WriteFileWithoutSync(path, "01 02 03 \r\n04 05 06 \r\n"));
    EXPECT_EQ(test_support::FileBytes(path), "01 02 03 \r\n04 05 06 \r\n");
    ASSERT_TRUE(WriteFileWithoutSync(path, "07 \r\n"));
    EXPECT_EQ(test_support::FileBytes(path), "07 \r\n");
    ASSERT_TRUE(WriteFileWithoutSync(path, ""));
    EXPECT_EQ(test_support::FileBytes(path), "");
}

// What stands under the name and is no regular file is left alone, and the write says it failed
// at once: a pipe would otherwise hold the New until something read it.
TEST(WriteFileWithoutSync, RefusesWhatIsNoRegularFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pipe"))).constData(), 0600), 0);

    struct Case {
        const char* name;
        bool folder;
    };
    for (const Case& c : {Case{"folder", true}, Case{"pipe", false}, Case{"missing/hsA.eee", false}}) {
        const QString path = dir.filePath(QLatin1String(c.name));
        EXPECT_FALSE(WriteFileWithoutSync(path, "1 2 3\r\n")) << c.name;
        EXPECT_EQ(QFileInfo(path).isDir(), c.folder) << c.name;
        EXPECT_FALSE(QFileInfo(path).isFile()) << c.name;
    }
}

} // namespace
