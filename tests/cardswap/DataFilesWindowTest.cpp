// The card windows' data files as the player meets them when something is wrong: a file that is
// there but cannot be read, a write that fails at close, typed text the files cannot hold.
#include "CardWindowFixture.h"
#include "cardswap/ui/HistoryPanel.h"
#include "cardswap/ui/NickNameBox.h"
#include "shell/ui/Dialogs.h"
#include "support/InstalledDialogs.h"

#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>

namespace cardswap::test {
namespace {

class DataFilesWindow : public CardWindowTest {
protected:
    DataFilesWindow()
        : CardWindowTest(Edition::Murrel)
    {
    }
    // A folder in place of the file: there, but no file to read, and nothing can replace it.
    void blockFile(const char* name) const { ASSERT_TRUE(QDir(folder.path()).mkdir(QLatin1String(name))); }
    bool blocked(const char* name) const { return QFileInfo(path(name)).isDir(); }
    QStringList messages() const
    {
        QStringList texts;
        for (const auto& asked : dialogs.asked)
            if (asked.kind == QLatin1String("critical"))
                texts << asked.text;
        return texts;
    }

    // Keys as a keyboard with any letters on it sends them.
    static void type(QLineEdit* box, const QString& text)
    {
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(box, &press);
        }
    }

    test_support::InstalledDialogs dialogs;
};

TEST_F(DataFilesWindow, UnreadableFilesAreSaidAtStartAndNeverWrittenOver)
{
    blockFile("History1.hst");
    blockFile("Players.cmb");
    blockFile("Level.txt");
    startWindow();
    QCoreApplication::processEvents(); // the messages come once the window is up
    ASSERT_EQ(messages().size(), 2);
    EXPECT_TRUE(messages()[0].startsWith("Level.txt is there but cannot be read"));
    EXPECT_TRUE(messages()[1].startsWith("Players.cmb is there but cannot be read"));

    // No list to open or to store into: a message, and nothing written over the history.
    action("mnNG")->trigger();
    EXPECT_FALSE(window->historyPanel()->showForSaveAs());
    EXPECT_FALSE(window->historyPanel()->showForOpen());
    EXPECT_EQ(messages().size(), 4);
    EXPECT_TRUE(messages()[2].startsWith("History1.hst is there but cannot be read"));
    EXPECT_FALSE(fileText("History2.hst"));

    window->close();
    EXPECT_EQ(messages().size(), 4); // nothing failed: the unreadable files were left alone
    for (const char* name : {"History1.hst", "Players.cmb", "Level.txt"})
        EXPECT_TRUE(blocked(name)) << name;
}

TEST_F(DataFilesWindow, AWriteThatFailsAtCloseIsSaidAndTheWindowStillCloses)
{
    // Readable at start, then nothing can replace them.
    EXPECT_TRUE(messages().isEmpty());
    blockFile("Players.cmb");
    blockFile("Level.txt");
    window->close();
    EXPECT_FALSE(window->isVisible());
    ASSERT_EQ(messages().size(), 2);
    EXPECT_TRUE(messages()[0].startsWith("Players.cmb could not be written"));
    EXPECT_TRUE(messages()[1].startsWith("Level.txt could not be written"));
}

TEST_F(DataFilesWindow, TextLatinOneCannotHoldIsRefusedWhereItIsTyped)
{
    action("mnNG")->trigger();
    auto* text2 = window->findChild<QLineEdit*>("Text2");
    auto* combo = window->nickNameBox()->combo();
    ASSERT_NE(text2, nullptr);
    text2->setText("Anna");
    combo->setEditText("Bob");
    type(text2, QString::fromUtf8("\xd0\x98\xd0\xb3"));         // two Cyrillic letters
    type(combo->lineEdit(), QString::fromUtf8("\xe2\x98\x83")); // a snowman
    EXPECT_EQ(text2->text(), "Anna");
    EXPECT_EQ(combo->currentText(), "Bob");
    ASSERT_EQ(messages().size(), 3);
    for (const QString& text : messages())
        EXPECT_TRUE(text.startsWith("That character cannot be stored")) << text.toStdString();

    // What Latin-1 holds goes in as typed.
    type(text2, QString::fromUtf8(" \xc3\xa9t\xc3\xa9"));
    EXPECT_EQ(text2->text(), QString::fromUtf8("Anna \xc3\xa9t\xc3\xa9"));
    EXPECT_EQ(messages().size(), 3);
}

} // namespace
} // namespace cardswap::test
