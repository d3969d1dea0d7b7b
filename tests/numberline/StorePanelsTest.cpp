/*
 * Drives the store's save, open and edit panels through their real widgets, once for each of two
 * variants, and then checks the files left on disk. "HS.pos" holds records of 116 bytes, 16 for
 * the name and 100 for the board, and "QG.inf" holds the count of games as text. The fixture's
 * start() builds a client area and a StoreCommands over a temporary folder; the tests call a
 * command, click or type by widget name, and read the outcome from the files, the panels' wait
 * codes, the recorded messages and the two signals. One panel waits at a time, so a test closes a
 * panel before it relies on the next command.
 */
#include "BuildNames.h"
#include "support/InstalledDialogs.h"

#include "numberline/model/BoardEncoding.h"
#include "numberline/model/GameStore.h"
#include "numberline/ui/OpenPanel.h"
#include "numberline/ui/SavePanel.h"
#include "numberline/ui/StoreCommands.h"
#include "shell/ui/Dialogs.h"
#include "shell/ui/EditListPanel.h"
#include "shell/ui/Files.h"
#include "shell/ui/Twips.h"
#include "support/FileBytes.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>
#include <optional>

namespace {

using namespace numberline;
using numberline::ui::StoreCommands;

// The store's commands on a bare client area with a board frame, the files in a folder of their
// own, a fixed clock and scripted messages.
class StorePanelsTest : public ::testing::TestWithParam<Variant> {
protected:
    // The directory is handed over with its trailing slash, as in the other calls of start().
    void SetUp() override { start(folder.path() + QLatin1Char('/')); }
    void TearDown() override { commands.reset(); }

    // Builds a fresh window and fresh commands over whatever the directory holds now. Tests call
    // it again after changing "QG.inf", because the count is read here. The counters, the recorded
    // messages and the last opened game carry over from the earlier start.
    void start(const QString& dir)
    {
        // The old commands go first: their host points at the old client and frame, which the next
        // lines replace.
        commands.reset();
        client = std::make_unique<QWidget>();
        client->resize(407, 446);
        frame3 = new QWidget(client.get());
        frame3->setObjectName(QStringLiteral("Frame3"));
        ui::StoreHost host;
        host.window = client.get();
        host.boardFrame = frame3;
        host.stopTimers = [this] { ++timerStops; };
        // The board is looked up at the moment a command asks, so a later deal() or a change of
        // hasBoard takes effect without another start().
        host.board = [this]() -> const Board* { return hasBoard ? &board : nullptr; };
        host.now = [] { return shell::DateTime::FromParts(2005, 2, 19, 14, 37, 12); };
        commands = std::make_unique<StoreCommands>(GetParam(), dir, host, client.get());
        // The commands object is also the context of the connection, so the lambda is dropped
        // together with it when start() replaces it. A second opened signal replaces the stored
        // pair.
        QObject::connect(
            commands.get(), &StoreCommands::opened, commands.get(),
            [this](const std::string& id, const DealOrder& order) { opened.emplace(id, order); });
        QObject::connect(commands.get(), &StoreCommands::openCancelled, commands.get(),
                         [this] { ++cancelled; });
        commands->readGameCount();
        // Qt calls a child visible only when its ancestors are shown too, so without this each
        // isVisible() check that expects true would fail.
        client->show();
        deal(7);
    }

    // Fills the one shared board in place from a seeded shuffle. A test that needs the earlier
    // board later must copy it first.
    void deal(unsigned seed)
    {
        shell::SeededRandom random(seed);
        board.colour(ShuffleDealOrder(random), GetParam());
    }

    // Searches all descendants of the client, so a widget is found whichever panel holds it. A
    // missing name fails the test and prints that name.
    template <typename T> T* find(const QString& name) const
    {
        T* widget = client->findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    QPushButton* button(const char* name) const { return find<QPushButton>(QLatin1String(name)); }
    QWidget* panel(const char* name) const { return find<QWidget>(QLatin1String(name)); }

    // Reads from the temporary folder, even when start() was given another directory. The optional
    // result lets a test tell an absent file from an empty one, and comparing an empty optional
    // with a text is simply unequal.
    std::optional<std::string> file(const char* name) const
    {
        return test_support::FileBytes(folder.path() + QLatin1Char('/') + QLatin1String(name));
    }
    // The assertion leaves only this helper when it fails; the test itself runs on with the
    // failure recorded.
    void write(const char* name, const std::string& bytes) const
    {
        ASSERT_TRUE(
            shell::ui::WriteFileAtomically(folder.path() + QLatin1Char('/') + QLatin1String(name), bytes));
    }

    // Save the board under a name typed over the default.
    void saveAs(const QString& name)
    {
        // No panel may be waiting here, or save() starts no new wait. That is why tests click
        // Command3(1) or Command5(3) to close the other panels before they save.
        commands->save();
        auto* text8 = find<QLineEdit>(QStringLiteral("Text8"));
        // With the default name selected, the first typed key replaces it. Typing also takes the
        // name through the box's validator, as a user's keys would go.
        text8->selectAll();
        QTest::keyClicks(text8, name);
        QTest::mouseClick(button("Command2(0)"), Qt::LeftButton);
    }

    // Four games stored, a to d.
    void storeFour()
    {
        // The letter's character code is the seed, 97 for a up to 100 for d, so each game is dealt
        // from a seed of its own.
        for (const char* name : {"a", "b", "c", "d"}) {
            deal(static_cast<unsigned>(name[0]));
            saveAs(QLatin1String(name));
        }
        ASSERT_EQ(file("QG.inf"), " 4 \r\n");
    }

    // Items come back as the list shows them, with names padded to 16 characters, so expected
    // values need the trailing blanks.
    QStringList listed(const char* combo) const
    {
        QStringList items;
        auto* list = find<QComboBox>(QLatin1String(combo));
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        return items;
    }

    // setCurrentIndex() alone does not emit activated, which Qt keeps for a user's choice, so the
    // signal is sent by hand to make the panel react as to a real pick.
    void pick(const char* combo, int index)
    {
        auto* list = find<QComboBox>(QLatin1String(combo));
        list->setCurrentIndex(index);
        emit list->activated(index);
    }

    QTemporaryDir folder;
    // Collects the messages that the commands raise. The sizes that tests expect of asked are
    // running totals since the test began or since the last clear().
    test_support::InstalledDialogs dialogs;
    std::unique_ptr<QWidget> client;
    // Owned by the client through Qt's parent link and replaced with it in start(), so a pointer
    // kept from before a restart is stale.
    QWidget* frame3 = nullptr;
    std::unique_ptr<StoreCommands> commands;
    Board board;
    bool hasBoard = true;
    int timerStops = 0;
    std::optional<std::pair<std::string, DealOrder>> opened;
    int cancelled = 0;
};

// Follows one save from the command to the files. The saveWait() code is 1 while the panel waits
// for an answer.
TEST_P(StorePanelsTest, SaveOffersTheTimeHidesTheBoardAndStopsTheTimers)
{
    commands->save();
    EXPECT_TRUE(panel("Frame1")->isVisible());
    EXPECT_FALSE(frame3->isVisible());
    EXPECT_EQ(timerStops, 1);
    // The default name is month, day and two-digit year, an underscore, then hour and minute: the
    // fixed time 14:37:12 ends it with 1437, and the seconds are left out.
    EXPECT_EQ(find<QLineEdit>(QStringLiteral("Text8"))->text(), QStringLiteral("021905_1437"));
    EXPECT_EQ(find<QLineEdit>(QStringLiteral("Text8"))->toolTip(),
              QStringLiteral("Game ID is assigned by default as Date && Time"));
    EXPECT_EQ(commands->savePanel()->saveWait(), 1);

    // Command4 lies beyond the panel's edge.
    EXPECT_FALSE(panel("Frame1")->rect().intersects(button("Command4")->geometry()));

    QTest::mouseClick(button("Command2(0)"), Qt::LeftButton);
    EXPECT_FALSE(panel("Frame1")->isVisible());
    EXPECT_TRUE(frame3->isVisible());
    EXPECT_EQ(file("QG.inf"), " 1 \r\n");
    const std::string records = file("HS.pos").value();
    // One record is 16 bytes of name and 100 of board, 116 in all, with no line end after it.
    ASSERT_EQ(records.size(), 116u);
    EXPECT_EQ(records, FormatGameRecord(EncodeBoard("021905_1437", board)));
    EXPECT_EQ(commands->gameCount(), 1);
}

// OK on a box of blanks does not close the panel but moves saveWait() from 1 to 0. In that state
// the first typed character that is not a blank completes the save at once, without another click.
TEST_P(StorePanelsTest, OkWithABlankBoxWaitsUntilSomethingIsTyped)
{
    commands->save();
    auto* text8 = find<QLineEdit>(QStringLiteral("Text8"));
    text8->clear();
    QTest::keyClicks(text8, QStringLiteral("  "));
    QTest::mouseClick(button("Command2(0)"), Qt::LeftButton);
    EXPECT_TRUE(panel("Frame1")->isVisible());
    EXPECT_EQ(commands->savePanel()->saveWait(), 0);
    EXPECT_FALSE(file("HS.pos").has_value());

    text8->clear();
    QTest::keyClicks(text8, QStringLiteral("x"));
    EXPECT_FALSE(panel("Frame1")->isVisible());
    // The name is the single character typed, since the save ran on that key, and it is padded
    // with 15 blanks.
    EXPECT_EQ(file("HS.pos").value().substr(0, 16), "x               ");
    EXPECT_EQ(file("QG.inf"), " 1 \r\n");
}

// Takes each of the three panels through a closing window and checks that neither file comes into
// being. The codes differ by panel: -1 for save, 0 for edit and 2 for open.
TEST_P(StorePanelsTest, CancelOrClosingWritesNothing)
{
    commands->save();
    // An empty box must not hold Cancel back the way it holds back OK.
    find<QLineEdit>(QStringLiteral("Text8"))->clear();
    QTest::mouseClick(button("Command2(1)"), Qt::LeftButton);
    EXPECT_FALSE(panel("Frame1")->isVisible());
    EXPECT_EQ(commands->savePanel()->saveWait(), -1);

    commands->save();
    commands->windowClosing();
    EXPECT_EQ(commands->savePanel()->saveWait(), -1);
    EXPECT_FALSE(panel("Frame1")->isVisible());

    commands->editList();
    commands->windowClosing();
    EXPECT_EQ(commands->editPanel()->editWait(), 0);

    commands->open();
    commands->windowClosing();
    EXPECT_EQ(commands->openPanel()->openWait(), 2);
    EXPECT_FALSE(panel("Frame2")->isVisible());
    // A closing window ends the open panel without the openCancelled signal, which the panel's own
    // Cancel button does send.
    EXPECT_EQ(cancelled, 0);
    EXPECT_FALSE(opened.has_value());
    EXPECT_FALSE(file("HS.pos").has_value());
    EXPECT_FALSE(file("QG.inf").has_value());
}

// The second save() must not stop the timers again or lead to a second record after one OK.
TEST_P(StorePanelsTest, SaveWhileAPanelWaitsStartsNoSecondWait)
{
    commands->save();
    commands->save();
    EXPECT_EQ(timerStops, 1);
    QTest::mouseClick(button("Command2(0)"), Qt::LeftButton);
    EXPECT_EQ(file("QG.inf"), " 1 \r\n");

    // With no board to store, the host returns null and save() leaves its panel hidden.
    hasBoard = false;
    commands->save();
    EXPECT_FALSE(panel("Frame1")->isVisible());
}

TEST_P(StorePanelsTest, SaveThenOpenGivesTheSameBoard)
{
    // The copy is needed because deal(99) overwrites the shared board; after that a match can come
    // only from the stored record.
    const Board saved = board;
    saveAs(QStringLiteral("mine"));
    deal(99);

    commands->open();
    EXPECT_FALSE(frame3->isVisible());
    EXPECT_TRUE(panel("Frame2")->isVisible());
    // OK stays disabled until a game is picked, so an open cannot be confirmed without a choice.
    EXPECT_FALSE(button("Command3(0)")->isEnabled());
    EXPECT_EQ(listed("Combo1"), QStringList{QStringLiteral("mine            ")});
    pick("Combo1", 0);
    EXPECT_TRUE(button("Command3(0)")->isEnabled());
    QTest::mouseClick(button("Command3(0)"), Qt::LeftButton);
    EXPECT_FALSE(panel("Frame2")->isVisible());

    ASSERT_TRUE(opened.has_value());
    // The signal hands on the name with its padding to 16 characters, not the name as typed.
    EXPECT_EQ(opened->first, "mine            ");
    Board reopened;
    reopened.colour(opened->second, GetParam());
    for (std::size_t i = 0; i < saved.cells.size(); ++i) {
        EXPECT_EQ(reopened.cells[i].color, saved.cells[i].color) << "cell " << i;
        EXPECT_EQ(reopened.cells[i].number, saved.cells[i].number) << "cell " << i;
    }
}

// An empty store still shows the panel, with nothing to pick and OK disabled, so Cancel is the way
// out.
TEST_P(StorePanelsTest, OpenCancelledOrEmptyStore)
{
    commands->open();
    EXPECT_TRUE(listed("Combo1").isEmpty());
    EXPECT_FALSE(button("Command3(0)")->isEnabled());
    QTest::mouseClick(button("Command3(1)"), Qt::LeftButton);
    EXPECT_EQ(commands->openPanel()->openWait(), -1);
    EXPECT_EQ(cancelled, 1);
    // Unlike save, a cancelled open does not bring the board frame back; it only sends
    // openCancelled.
    EXPECT_FALSE(frame3->isVisible());
    EXPECT_FALSE(opened.has_value());
}

TEST_P(StorePanelsTest, DamagedRecordIsReportedAndOpensNothing)
{
    saveAs(QStringLiteral("broken"));
    std::string records = file("HS.pos").value();
    // Index 56 lies past the 16 name bytes, so the name stays readable while cell 40 takes the
    // byte of cell 41. The name is still listed and can be picked; the damage is reported when the
    // game is opened.
    records[16 + 40] = records[16 + 41];
    write("HS.pos", records);

    commands->open();
    pick("Combo1", 0);
    QTest::mouseClick(button("Command3(0)"), Qt::LeftButton);
    EXPECT_FALSE(opened.has_value());
    // A record that cannot be decoded ends in openCancelled, so a receiver sees the same signal as
    // for Cancel.
    EXPECT_EQ(cancelled, 1);
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_TRUE(dialogs.asked[0].text.contains(QStringLiteral("\"broken\" is damaged")));
    EXPECT_EQ(file("HS.pos"), records);
}

// Only whole records are stored games; the next Save follows the last of them.
TEST_P(StorePanelsTest, CountBeyondTheWholeRecords)
{
    storeFour();
    const std::string four = file("HS.pos").value();
    // Leaves 282 bytes: two whole records and 50 bytes of a third, while the count still claims
    // four.
    write("HS.pos", four.substr(0, 2 * 116 + 50));
    write("QG.inf", " 4 \r\n");
    commands->open();
    EXPECT_EQ(listed("Combo1").size(), 2);
    QTest::mouseClick(button("Command3(1)"), Qt::LeftButton);

    saveAs(QStringLiteral("e"));
    EXPECT_EQ(file("QG.inf"), " 3 \r\n");
    // The new record starts at byte 232, over the 50 stray bytes, so the file ends at 348 with
    // three whole records.
    EXPECT_EQ(file("HS.pos").value().size(), 3 * 116u);
    EXPECT_EQ(file("HS.pos").value().substr(2 * 116, 16), "e               ");
}

// "QG.inf" that gives no count must not lose the games "HS.pos" holds: every whole record is listed,
// said once, and the next Save adds a record after them and writes the count.
TEST_P(StorePanelsTest, ACountFileWithoutACountLosesNoStoredGame)
{
    storeFour();
    const std::string three = file("HS.pos").value().substr(0, 3 * 116);
    struct Case {
        std::optional<std::string> count; // nothing: no "QG.inf"
        int listed;
        std::size_t messages;
    };
    // An absent, empty, wordy or negative count falls back to the three whole records and gives
    // one message. A readable count below three is believed without a message, even when it is 0.
    for (const Case& c : {Case{std::nullopt, 3, 1}, Case{"", 3, 1}, Case{"abc\r\n", 3, 1},
                          Case{"-2 \r\n", 3, 1}, Case{" 1 \r\n", 1, 0}, Case{" 0 \r\n", 0, 0}}) {
        const std::string label = c.count.value_or("no file");
        write("HS.pos", three);
        QFile::remove(folder.filePath(QStringLiteral("QG.inf")));
        if (c.count)
            write("QG.inf", *c.count);
        // Cleared before start(), so that a message raised while the count is first read would be
        // counted as well.
        dialogs.asked.clear();
        start(folder.path() + QLatin1Char('/'));

        commands->open();
        EXPECT_EQ(listed("Combo1").size(), c.listed) << label;
        QTest::mouseClick(button("Command3(1)"), Qt::LeftButton);
        commands->editList();
        EXPECT_EQ(listed("Combo2").size(), c.listed) << label;
        QTest::mouseClick(button("Command5(3)"), Qt::LeftButton);
        // Two commands have run by now, yet at most one message is expected: the fallback is told
        // once, not per command.
        ASSERT_EQ(dialogs.asked.size(), c.messages) << label;
        if (c.messages) {
            EXPECT_TRUE(dialogs.asked[0].text.contains(QStringLiteral("QG.inf"))) << label;
        }

        deal(42);
        saveAs(QStringLiteral("new"));
        EXPECT_EQ(dialogs.asked.size(), c.messages) << label;
        const std::string after = file("HS.pos").value();
        // The records before the new one stay byte for byte; a count lower than the records, as
        // Delete leaves it, stays and the new game follows it.
        const std::size_t kept = static_cast<std::size_t>(c.listed) * 116;
        // With one game listed, the new record takes bytes 116 to 231 and the third old record
        // stays behind it, so the file keeps its 348 bytes. With three listed it grows to 464.
        EXPECT_EQ(after.substr(0, kept), three.substr(0, kept)) << label;
        EXPECT_EQ(after.substr(kept, 116), FormatGameRecord(EncodeBoard("new", board))) << label;
        EXPECT_EQ(after.size(), std::max<std::size_t>(kept + 116, three.size())) << label;
        EXPECT_EQ(file("QG.inf"), FormatGameCount(c.listed + 1)) << label;
    }
}

TEST_P(StorePanelsTest, MissingOrUnreadableFiles)
{
    // The same negative count draws no message here, because there is no "HS.pos" whose games
    // could be lost.
    write("QG.inf", "-2 \r\n");
    commands->open();
    EXPECT_TRUE(listed("Combo1").isEmpty());
    QTest::mouseClick(button("Command3(1)"), Qt::LeftButton);
    EXPECT_TRUE(dialogs.asked.empty());

    // A store that is there but cannot be read is said so and never written over.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("HS.pos")));
    write("QG.inf", " 2 \r\n");
    commands->editList();
    EXPECT_TRUE(listed("Combo2").isEmpty());
    EXPECT_EQ(dialogs.asked.size(), 1u);
    QTest::mouseClick(button("Command5(3)"), Qt::LeftButton);
    saveAs(QStringLiteral("x"));
    // The save adds a second message, and the count file keeps its old text because no record
    // could be stored.
    EXPECT_EQ(dialogs.asked.size(), 2u);
    EXPECT_EQ(file("QG.inf"), " 2 \r\n");
}

// An existing "QG.inf" that cannot be read is said at each command that needs it, and nothing is
// written over it or over the records.
TEST_P(StorePanelsTest, UnreadableCountIsSaidAndNeverWrittenOver)
{
    saveAs(QStringLiteral("kept"));
    const std::string records = file("HS.pos").value();
    ASSERT_TRUE(QFile::remove(folder.filePath(QStringLiteral("QG.inf"))));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("QG.inf")));
    // The first commands took their count from a readable file, so new ones are started to meet
    // the directory in its place.
    start(folder.path() + QLatin1Char('/'));

    commands->open();
    EXPECT_TRUE(listed("Combo1").isEmpty());
    QTest::mouseClick(button("Command3(1)"), Qt::LeftButton);
    commands->editList();
    EXPECT_TRUE(listed("Combo2").isEmpty());
    QTest::mouseClick(button("Command5(3)"), Qt::LeftButton);
    saveAs(QStringLiteral("x"));
    // One message each for open, edit and save. An unreadable count is repeated at every one of
    // these commands, unlike a readable file without a usable count, which is told once.
    ASSERT_EQ(dialogs.asked.size(), 3u);
    for (const auto& asked : dialogs.asked)
        EXPECT_TRUE(asked.text.contains(QStringLiteral("QG.inf\" cannot be read")))
            << asked.text.toStdString();
    EXPECT_TRUE(dialogs.asked[2].text.contains(QStringLiteral("not saved")));
    EXPECT_EQ(file("HS.pos"), records);
    EXPECT_TRUE(QFileInfo(folder.filePath(QStringLiteral("QG.inf"))).isDir());
}

// Names are not keys: saving a name twice appends a second record, and the list shows both.
TEST_P(StorePanelsTest, AStoredNameIsStoredAgain)
{
    saveAs(QStringLiteral("same"));
    deal(3);
    saveAs(QStringLiteral("same"));
    EXPECT_EQ(file("QG.inf"), " 2 \r\n");
    commands->open();
    EXPECT_EQ(listed("Combo1"), (QStringList{"same            ", "same            "}));
}

TEST_P(StorePanelsTest, FailedWriteIsReportedAndTheCountStays)
{
    // The folder "missing" is never created, so the write has nowhere to go. The count in memory
    // must stay 0, or it would claim a game that is not on disk.
    start(folder.path() + QStringLiteral("/missing/"));
    saveAs(QStringLiteral("x"));
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_TRUE(dialogs.asked[0].text.contains(QStringLiteral("could not be written")));
    EXPECT_EQ(commands->gameCount(), 0);
}

TEST_P(StorePanelsTest, FullStoreSavesNothing)
{
    write("QG.inf", " 32767 \r\n");
    write("HS.pos", std::string(32767 * 116, '0'));
    // start() read the count before these files existed, so it is read again here.
    commands->readGameCount();
    saveAs(QStringLiteral("x"));
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_TRUE(dialogs.asked[0].text.contains(QStringLiteral("32767")));
    // The size is unchanged at 32767 times 116, or 3800972 bytes: neither a record was added nor
    // the count moved.
    EXPECT_EQ(file("HS.pos").value().size(), 32767 * 116u);
    EXPECT_EQ(file("QG.inf"), " 32767 \r\n");
}

// Walks the edit panel through its states. A pick enables Command5(0) for rename and Command5(1)
// for delete; choosing one disables both and enables Command5(2), which carries it out.
// Command5(3) closes the panel and is enabled throughout.
TEST_P(StorePanelsTest, EditPanelButtonsFollowThePickAndTheAction)
{
    storeFour();
    commands->editList();
    EXPECT_TRUE(panel("Frame4")->isVisible());
    EXPECT_EQ(listed("Combo2"),
              (QStringList{"a               ", "b               ", "c               ", "d               "}));
    auto enabled = [this] {
        std::vector<bool> states;
        // The byte array from toLatin1() lives until the end of the whole expression, so the
        // pointer given to button() is valid during the lookup.
        for (int i = 0; i < 4; ++i)
            states.push_back(
                button(QStringLiteral("Command5(%1)").arg(i).toLatin1().constData())->isEnabled());
        return states;
    };
    EXPECT_EQ(enabled(), (std::vector<bool>{false, false, false, true}));
    EXPECT_FALSE(find<QLineEdit>(QStringLiteral("Text9"))->isVisible());

    pick("Combo2", 2);
    EXPECT_EQ(find<QLineEdit>(QStringLiteral("Text10"))->text(), QStringLiteral("c               "));
    EXPECT_EQ(enabled(), (std::vector<bool>{true, true, false, true}));

    QTest::mouseClick(button("Command5(1)"), Qt::LeftButton);
    EXPECT_EQ(enabled(), (std::vector<bool>{false, false, true, true}));
    EXPECT_TRUE(find<QLabel>(QStringLiteral("Label9(1)"))->isVisible());
    EXPECT_TRUE(find<QLabel>(QStringLiteral("Label10"))->isVisible());
    EXPECT_FALSE(find<QLabel>(QStringLiteral("Label9(0)"))->isVisible());
    // Text9 gets the name without its padding, ready for editing, while Text10 shows all 16
    // characters.
    EXPECT_EQ(find<QLineEdit>(QStringLiteral("Text9"))->text(), QStringLiteral("c"));
    // Action 3 is delete and 2 is rename. The choice is counted from one, so the pick at index 2
    // gives 3.
    EXPECT_EQ(commands->editPanel()->editAction(), 3);
    EXPECT_EQ(commands->editPanel()->editChoice(), 3);

    // Another pick returns to the choice of action.
    pick("Combo2", 1);
    EXPECT_EQ(enabled(), (std::vector<bool>{true, true, false, true}));
    QTest::mouseClick(button("Command5(0)"), Qt::LeftButton);
    EXPECT_TRUE(find<QLabel>(QStringLiteral("Label9(0)"))->isVisible());
    EXPECT_FALSE(find<QLabel>(QStringLiteral("Label10"))->isVisible());
    EXPECT_EQ(commands->editPanel()->editAction(), 2);

    QTest::mouseClick(button("Command5(3)"), Qt::LeftButton);
    EXPECT_FALSE(panel("Frame4")->isVisible());
    // Closing after an action was chosen but not confirmed resets the wait code to 0 and leaves
    // the four games counted.
    EXPECT_EQ(commands->editPanel()->editWait(), 0);
    EXPECT_TRUE(find<QLineEdit>(QStringLiteral("Text10"))->text().isEmpty());
    EXPECT_EQ(file("QG.inf"), " 4 \r\n");
}

TEST_P(StorePanelsTest, DeleteQuestionShowsItsLastLineWhole)
{
    storeFour();
    commands->editList();
    pick("Combo2", 0);
    QTest::mouseClick(button("Command5(1)"), Qt::LeftButton);
    auto* question = find<QLabel>(QStringLiteral("Label9(1)"));
    EXPECT_EQ(question->text(), QStringLiteral("   Do You really want delete game game"));
    // Position and width follow the twips layout, but the height is free to exceed 555 twips: the
    // wrapped text must fit at that width and still end above the buttons.
    EXPECT_EQ(question->pos(), shell::ui::TwipRect(90, 1020, 2055, 555).topLeft());
    EXPECT_EQ(question->width(), shell::ui::Px(2055));
    EXPECT_GE(question->height(), question->heightForWidth(question->width()));
    EXPECT_LE(question->geometry().bottom(), button("Command5(0)")->y());
}

TEST_P(StorePanelsTest, RenameKeepsTheBoardAndDeleteMovesTheRestUp)
{
    storeFour();
    const std::string before = file("HS.pos").value();

    commands->editList();
    pick("Combo2", 1);
    QTest::mouseClick(button("Command5(0)"), Qt::LeftButton);
    auto* text9 = find<QLineEdit>(QStringLiteral("Text9"));
    text9->selectAll();
    // The outer blanks are trimmed and the inner one is kept, so the stored name is "new name"
    // with eight blanks of padding.
    QTest::keyClicks(text9, QStringLiteral(" new name "));
    QTest::mouseClick(button("Command5(2)"), Qt::LeftButton);
    EXPECT_EQ(commands->editPanel()->editWait(), 2);
    EXPECT_EQ(commands->editPanel()->newName(), "new name");
    const std::string renamed = file("HS.pos").value();
    EXPECT_EQ(renamed.substr(116, 16), "new name        ");
    // The second record begins at byte 116 and its board at 132. Those 100 bytes must be the same
    // as before, and so must the records on either side.
    EXPECT_EQ(renamed.substr(116 + 16, 100), before.substr(116 + 16, 100));
    EXPECT_EQ(renamed.substr(0, 116) + renamed.substr(232), before.substr(0, 116) + before.substr(232));

    commands->editList();
    pick("Combo2", 1);
    QTest::mouseClick(button("Command5(1)"), Qt::LeftButton);
    QTest::mouseClick(button("Command5(2)"), Qt::LeftButton);
    EXPECT_EQ(commands->editPanel()->editWait(), 3);
    const std::string after = file("HS.pos").value();
    ASSERT_EQ(after.size(), 464u);
    // Records c and d move up one place and the old last record stays where it was, giving a, c,
    // d, d in an unchanged 464 bytes. Only the count of 3 hides the leftover, so the count has to
    // be written with the move. The file from before the rename still serves for comparison, as
    // the renamed record is the deleted one.
    EXPECT_EQ(after, before.substr(0, 116) + before.substr(232, 232) + before.substr(348));
    EXPECT_EQ(file("QG.inf"), " 3 \r\n");
    EXPECT_EQ(commands->gameCount(), 3);

    commands->editList();
    EXPECT_EQ(listed("Combo2"), (QStringList{"a               ", "c               ", "d               "}));
}

// While one panel waits the other commands only bring it to the front.
TEST_P(StorePanelsTest, OnePanelWaitsAtATime)
{
    storeFour();
    commands->open();
    pick("Combo1", 2);
    // These three calls must neither show another panel nor reset the pick, so OK is still enabled
    // and opens the game at index 2.
    commands->editList();
    commands->save();
    commands->open();
    EXPECT_FALSE(panel("Frame4")->isVisible());
    EXPECT_FALSE(panel("Frame1")->isVisible());
    EXPECT_TRUE(button("Command3(0)")->isEnabled());
    QTest::mouseClick(button("Command3(0)"), Qt::LeftButton);
    ASSERT_TRUE(opened.has_value());
    EXPECT_EQ(opened->first, "c               ");
}

// Rename accepts an empty name and stores blanks, whereas save waits for text.
TEST_P(StorePanelsTest, RenameToNothingStoresSixteenBlanks)
{
    saveAs(QStringLiteral("a"));
    commands->editList();
    pick("Combo2", 0);
    QTest::mouseClick(button("Command5(0)"), Qt::LeftButton);
    find<QLineEdit>(QStringLiteral("Text9"))->clear();
    QTest::mouseClick(button("Command5(2)"), Qt::LeftButton);
    EXPECT_EQ(file("HS.pos").value().substr(0, 16), std::string(16, ' '));
}

TEST_P(StorePanelsTest, TypedTextTheRecordsCannotHoldIsRefused)
{
    commands->save();
    auto* text8 = find<QLineEdit>(QStringLiteral("Text8"));
    text8->clear();
    // Typed one by one as the keyboard sends them; the euro sign cannot be stored.
    for (const QChar c : QStringLiteral("Jos\u00e9\u20ac0123456789abcdefgh")) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(text8, &press);
    }
    // The euro sign is dropped with a message and typing goes on. The name then fills up at 16
    // characters, 4 of "José" and 12 more, and the remaining six keys are ignored without a
    // message.
    EXPECT_EQ(text8->text(), QStringLiteral("Jos\u00e9") + QStringLiteral("0123456789ab"));
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_TRUE(dialogs.asked[0].text.startsWith(QStringLiteral("That character cannot be stored")));
    QTest::mouseClick(button("Command2(0)"), Qt::LeftButton);
    // The literal is split after the escape because a hex escape takes in every hex digit that
    // follows it, and the digits of the name would become part of it.
    EXPECT_EQ(file("HS.pos").value().substr(0, 16), "Jos\xe9"
                                                    "0123456789ab");
}

// Text put into the box without typing (as dictation and on-screen keyboards do) is refused there
// with the same message; and where it gets past the box, the write refuses it and writes nothing.
TEST_P(StorePanelsTest, TextTheRecordsCannotHoldIsRefusedHoweverItCame)
{
    const QString unheld = QStringLiteral("\u041f\u0435\u0442\u044f");
    commands->save();
    auto* text8 = find<QLineEdit>(QStringLiteral("Text8"));
    text8->setText(unheld);
    // The refused text does not empty the box; the default name that stood there is kept.
    EXPECT_EQ(text8->text(), QStringLiteral("021905_1437"));
    ASSERT_EQ(dialogs.asked.size(), 1u);

    // Without the validator the box accepts the text, so the check made at the write is the one
    // tested from here on.
    text8->setValidator(nullptr);
    text8->setText(unheld);
    QTest::mouseClick(button("Command2(0)"), Qt::LeftButton);
    ASSERT_EQ(dialogs.asked.size(), 2u);
    for (const auto& asked : dialogs.asked)
        EXPECT_TRUE(asked.text.startsWith(QStringLiteral("That character cannot be stored")));
    EXPECT_FALSE(file("HS.pos").has_value());
    EXPECT_FALSE(file("QG.inf").has_value());
    // A refused write still ends the save: the panel closes and the board returns, so the user has
    // to start again.
    EXPECT_FALSE(panel("Frame1")->isVisible());
    EXPECT_TRUE(frame3->isVisible());
}

// Rename's new name Text9 refuses the same text in the same ways, and the write refuses what gets
// past the box, keeping the record as it was.
TEST_P(StorePanelsTest, RenameRefusesTextTheRecordsCannotHold)
{
    saveAs(QStringLiteral("a"));
    const std::string records = file("HS.pos").value();
    commands->editList();
    pick("Combo2", 0);
    QTest::mouseClick(button("Command5(0)"), Qt::LeftButton);
    auto* text9 = find<QLineEdit>(QStringLiteral("Text9"));
    QKeyEvent euro(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("\u20ac"));
    QApplication::sendEvent(text9, &euro);
    text9->setText(QStringLiteral("\u041f\u0435\u0442\u044f"));
    EXPECT_EQ(text9->text(), QStringLiteral("a"));
    // One message for the key press and one for setText(); the box still holds the old name after
    // both.
    EXPECT_EQ(dialogs.asked.size(), 2u);

    text9->setValidator(nullptr);
    text9->setText(QStringLiteral("\u041f\u0435\u0442\u044f"));
    QTest::mouseClick(button("Command5(2)"), Qt::LeftButton);
    ASSERT_EQ(dialogs.asked.size(), 3u);
    for (const auto& asked : dialogs.asked)
        EXPECT_TRUE(asked.text.startsWith(QStringLiteral("That character cannot be stored")));
    EXPECT_EQ(file("HS.pos"), records);
}

// In the free variant, Command3 and Command5 have their confirming button to the right of the
// closing one, while Command2 has the same order in both. The panels' positions differ as well.
TEST_P(StorePanelsTest, ButtonsStandWhereTheBuildPutsThem)
{
    const bool free = GetParam() == Variant::FreeSorvane;
    auto leftOf = [this](const char* name) { return button(name)->x(); };
    EXPECT_EQ(leftOf("Command2(0)") < leftOf("Command2(1)"), true);
    EXPECT_EQ(leftOf("Command3(0)") < leftOf("Command3(1)"), !free);
    EXPECT_EQ(leftOf("Command5(2)") < leftOf("Command5(3)"), !free);
    EXPECT_EQ(panel("Frame2")->y(), free ? 86 : 38);
    EXPECT_EQ(panel("Frame4")->pos(), free ? QPoint(20, 26) : QPoint(38, 10));
}

// Files larger than the store can be, and a FIFO in place of the store, are refused at once and
// never written over.
TEST_P(StorePanelsTest, FilesTheStoreCannotHoldAreNeverWrittenOver)
{
    saveAs(QStringLiteral("kept"));
    const QString records = folder.filePath(QStringLiteral("HS.pos"));
    {
        // The inner block closes the file before the save looks at it. One byte above the limit is
        // the smallest size that must be refused.
        QFile big(records);
        ASSERT_TRUE(big.open(QIODevice::ReadWrite));
        ASSERT_TRUE(big.resize(static_cast<qint64>(MaxStoreBytes) + 1));
    }
    saveAs(QStringLiteral("x"));
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_TRUE(dialogs.asked[0].text.contains(QStringLiteral("HS.pos")))
        << dialogs.asked[0].text.toStdString();
    EXPECT_EQ(QFileInfo(records).size(), static_cast<qint64>(MaxStoreBytes) + 1);
    EXPECT_EQ(file("QG.inf"), " 1 \r\n");

    ASSERT_TRUE(QFile::remove(records));
    // Opening a FIFO for reading normally blocks until a writer comes, so a command that did not
    // check the file type first would hang the test here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(records).constData(), 0600), 0);
    commands->open();
    ASSERT_EQ(dialogs.asked.size(), 2u);
    EXPECT_TRUE(dialogs.asked[1].text.contains(QStringLiteral("HS.pos")));
    EXPECT_FALSE(QFileInfo(records).isFile());
    QTest::mouseClick(button("Command3(1)"), Qt::LeftButton);

    std::string count = " 1 \r\n";
    // The text still begins with a valid count and is only padded with blanks to one byte over the
    // limit, so its length is the reason for refusal.
    count.resize(MaxCountFileBytes + 1, ' ');
    write("QG.inf", count);
    // With the FIFO gone, a "HS.pos" found afterwards could only come from the save, which must
    // write no record when the count file is refused.
    ASSERT_TRUE(QFile::remove(records));
    saveAs(QStringLiteral("y"));
    ASSERT_EQ(dialogs.asked.size(), 3u);
    EXPECT_TRUE(dialogs.asked[2].text.contains(QStringLiteral("QG.inf")));
    EXPECT_EQ(file("QG.inf"), count);
    EXPECT_FALSE(file("HS.pos"));
}

// Runs every test above once per variant, with BuildName supplying the suffix of the test's name.
INSTANTIATE_TEST_SUITE_P(Builds, StorePanelsTest, ::testing::Values(Variant::Sorvane, Variant::FreeSorvane),
                         numberline::test::BuildName);

} // namespace
