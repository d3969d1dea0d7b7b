// The card windows' data files as the player meets them when something is wrong: a file that is
// there but cannot be read, a write that fails at close, typed text the files cannot hold.
#include "CardWindowFixture.h"
#include "cardswap/ui/HistoryPanel.h"
#include "cardswap/ui/NickNameBox.h"
#include "shell/ui/Dialogs.h"
#include "support/InstalledDialogs.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <functional>
#include <sys/stat.h>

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

// A file that its layout cannot hold is refused at once and never written over, as one that cannot
// be read, and a FIFO never holds the window up: the history and the players by their message.
// The level file holds no names: one too large is no level, so the game starts at Expert and the
// file takes the ticked level at close.
TEST_F(DataFilesWindow, FilesTheirLayoutCannotHoldAreRefusedAtOnce)
{
    struct Case {
        const char* name;
        std::function<void(const char* file, std::size_t bound)> make;
        bool levelUnreadable;
    };
    const Case cases[] = {
        {"one byte over",
         [this](const char* file, std::size_t bound) {
             QFile big(path(file));
             ASSERT_TRUE(big.open(QIODevice::WriteOnly));
             ASSERT_TRUE(big.resize(static_cast<qint64>(bound) + 1));
         },
         false},
        {"a first line of 10,000 characters",
         [this](const char* file, std::size_t) { writeFile(file, std::string(10000, 'a') + ", 0 \r\n"); },
         false},
        {"a FIFO",
         [this](const char* file, std::size_t) {
             ASSERT_EQ(::mkfifo(QFile::encodeName(path(file)).constData(), 0600), 0);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window.reset();
        dialogs.asked.clear();
        for (const char* name : {"History1.hst", "Players.cmb", "Level.txt"})
            QFile::remove(path(name));
        c.make("History1.hst", MaxHistoryBytes);
        c.make("Players.cmb", MaxPlayersBytes);
        c.make("Level.txt", MaxLevelFileBytes);
        const auto before = [this](const char* name) { return QFileInfo(path(name)).size(); };
        const qint64 history = before("History1.hst"), players = before("Players.cmb");

        startWindow();
        QCoreApplication::processEvents();
        EXPECT_EQ(window->menus().tickedLevel(), Level::Expert);
        QStringList expected{"Players.cmb is there but cannot be read"};
        if (c.levelUnreadable)
            expected.prepend("Level.txt is there but cannot be read");
        action("mnNG")->trigger();
        EXPECT_FALSE(window->historyPanel()->showForSaveAs());
        expected << "History1.hst is there but cannot be read";
        ASSERT_EQ(messages().size(), expected.size());
        for (int i = 0; i < expected.size(); ++i)
            EXPECT_TRUE(messages()[i].startsWith(expected[i])) << messages()[i].toStdString();
        EXPECT_FALSE(fileText("History2.hst"));

        window->close();
        EXPECT_EQ(messages().size(), expected.size());
        EXPECT_EQ(before("History1.hst"), history);
        EXPECT_EQ(before("Players.cmb"), players);
        if (!c.levelUnreadable) {
            EXPECT_EQ(fileText("Level.txt"), " 3 \r\n");
        }
    }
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

// Text can reach a box without being typed (dictation, an on-screen keyboard, the accessibility
// interface all set it whole) and so pass by the check at the box: each write checks it again,
// with the box's message, and stores nothing rather than question marks.
TEST_F(DataFilesWindow, TextLatinOneCannotHoldIsRefusedAtTheWriteHoweverItCame)
{
    const QString russian = QString::fromUtf8("\xd0\x9f\xd0\xb5\xd1\x82\xd1\x8f");
    action("mnNG")->trigger();
    ui::HistoryPanel* panel = window->historyPanel();
    auto* text2 = window->findChild<QLineEdit*>("Text2");
    auto* combo = window->nickNameBox()->combo();
    ASSERT_NE(text2, nullptr);
    // The box puts back what it held when text it refuses is set; here the text gets past the
    // box's own check (its signals held), so that only the check at the write stands.
    const auto set = [this](QLineEdit* box, const QString& text) {
        const QSignalBlocker held(box);
        box->setText(text);
        ASSERT_EQ(box->text(), text);
        dialogs.asked.clear();
    };
    const auto refusedBy = [this](const char* title) {
        ASSERT_EQ(dialogs.asked.size(), 1u) << title;
        EXPECT_EQ(dialogs.asked[0].title, title);
        EXPECT_TRUE(dialogs.asked[0].text.startsWith("That character cannot be stored"));
        EXPECT_FALSE(fileText("History1.hst")) << title;
    };

    ASSERT_TRUE(panel->showForSaveAs());
    set(text2, russian);
    panel->pressOk();
    refusedBy("Game ID");
    EXPECT_TRUE(panel->isShown()) << "the list stays for another identifier";
    EXPECT_EQ(panel->saveAsWait(), 1);

    // The nick name goes into the record as its author.
    set(text2, "Anna");
    set(combo->lineEdit(), russian);
    panel->pressOk();
    refusedBy("Your Nick Name");

    // Nor does it join the list of names.
    dialogs.asked.clear();
    window->nickNameBox()->pressOk();
    refusedBy("Your Nick Name");
    EXPECT_EQ(combo->count(), 0);

    set(combo->lineEdit(), "Bob");
    panel->pressOk();
    EXPECT_TRUE(dialogs.asked.empty());
    const auto history = fileText("History1.hst");
    ASSERT_TRUE(history);
    EXPECT_EQ(history->substr(0, 16), "Anna            ");
    EXPECT_EQ(history->substr(48, 16), "Bob             ");
}

} // namespace
} // namespace cardswap::test
