/*
 * Fills temporary folders with files and compares what SavedGameNames lists for one extension:
 * which entries count, how the ending is cut off and in what order the names come.
 */
#include "shell/ui/GameFileList.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using shell::ui::SavedGameNames;

namespace {

void Touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

TEST(SavedGameNames, ListsTheExtensionsFilesByNameWithCaseIgnored)
{
    QTemporaryDir dir;
    for (const char* name :
         {"zz.gam", "ab12CD.gam", "Mid.gam", "ab.gam", "ab b.gam", ".gam", "\xC3\xA9t\xC3\xA9.gam",
          // not listed: another extension, another case, a longer ending, no dot,
          // a name Latin-1 cannot hold
          "other.skr", "upper.GAM", "kept.gam.bak", "nodotgam", "\xE5\x90\x8D.gam"})
        Touch(dir.filePath(QString::fromUtf8(name)));
    // A folder with the right ending must not be listed as a game.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.gam")));

    // The empty name comes from the file ".gam", and the accented name sorts after "zz".
    const QStringList expected{
        "", "ab", "ab b", "ab12CD", "Mid", "zz", QString::fromUtf8("\xC3\xA9t\xC3\xA9")};
    EXPECT_EQ(SavedGameNames(dir.path(), QStringLiteral(".gam")), expected);
    EXPECT_EQ(SavedGameNames(dir.path() + QLatin1Char('/'), QStringLiteral(".skr")), QStringList{"other"});
}

TEST(SavedGameNames, NamesEqualButForCaseKeepOneOrder)
{
    QTemporaryDir dir;
    // This needs a file system that tells case apart, or the four names would make only two files.
    for (const char* name : {"b.wdg", "a.wdg", "B.wdg", "A.wdg"})
        Touch(dir.filePath(QString::fromLatin1(name)));
    // Where names differ only in case, the capital comes first.
    EXPECT_EQ(SavedGameNames(dir.path(), QStringLiteral(".wdg")), (QStringList{"A", "a", "B", "b"}));
}

TEST(SavedGameNames, AMissingFolderListsNothing)
{
    QTemporaryDir dir;
    EXPECT_TRUE(SavedGameNames(dir.filePath(QStringLiteral("GamesQ")), QStringLiteral(".gam")).isEmpty());
}

} // namespace
