/*
 * Drives the panel that lists stored games through its real controls, inside a bare parent widget
 * and a temporary folder, and checks the files, signals and captions that result. A test writes
 * History1.hst, makes the panel, shows it for Save As or for Open, then clicks or types. The
 * panel's signals are gathered into lists in the fixture, and message boxes are answered by the
 * installed dialogs. The list must be shown before OK, Cancel or a row has anything to act on, and
 * one wait must end before the next can start.
 */
#include "cardswap/ui/HistoryPanel.h"
#include "cardswap/model/OpenedGame.h"
#include "shell/model/CursorFile.h"
#include "shell/ui/Dialogs.h"
#include "shell/ui/Files.h"
#include "shell/ui/Twips.h"
#include "support/FileBytes.h"
#include "support/InstalledDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

using cardswap::Edition;
using cardswap::HistoryRecord;
using cardswap::ui::HistoryPanel;
using Layout = std::array<int, cardswap::MaxCards + 1>;

// Positions 1 to 52 hold 52 down to 1, and positions 53 and up stay 0. Index 0 is unused, as
// positions count from 1.
Layout OnePack()
{
    Layout layout{};
    for (int k = 1; k <= 52; ++k)
        layout[k] = 53 - k;
    return layout;
}

// Position k holds card k, so cards 1 to 52 come before 53 to 104. That order is what lets one
// layout serve a murrel record too.
Layout TwoPacks()
{
    Layout layout{};
    for (int k = 1; k <= 104; ++k)
        layout[k] = k;
    return layout;
}

// Time and date are fixed so that the same arguments give the same record text: 75 seconds, saved
// on 1 June 2024.
cardswap::StoredGame Game(std::optional<char> digit, const Layout& layout, int score)
{
    cardswap::StoredGame game;
    game.digit = digit;
    game.layout = layout;
    game.score = score;
    game.elapsed = shell::DateTime::FromSeconds(75);
    game.author = "Anna";
    game.now = shell::DateTime::FromParts(2024, 6, 1, 10, 0, 0);
    return game;
}

// Gives one history line without its line end, so the caller chooses whether "\r\n" follows.
std::string Line(const char* id, int score = 7, Edition edition = Edition::Pellow)
{
    // Cards 1..104 in order suit every edition, murrel's two layers too.
    const std::optional<char> digit = edition == Edition::PellowOne ? std::nullopt : std::optional<char>('2');
    HistoryRecord record = cardswap::NewRecord(id, Game(digit, TwoPacks(), score));
    // Differs from the date Game() gives (1 June 2024), so a line that was already in the file
    // cannot be taken for one stored during the test.
    record.dateCreated = "01/02/23";
    return cardswap::FormatRecord(record, edition);
}

// A play form's table area with the panel on it, in a folder of its own.
class HistoryPanelTest : public ::testing::Test {
protected:
    // The folder ends in a slash because file names are appended to it directly. The parent has to
    // be shown: under a hidden parent isVisible() is false for any child, and the check on
    // Text1(0) would prove nothing.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        appDir = dir.path() + QLatin1Char('/');
        frame1.resize(800, 600);
        frame1.show();
    }
    // Wires the panel to the fixture: the callback hands out a copy of stored, and the signals
    // append to captions and events in the order they come. Tests compare events as a whole list,
    // so a signal too many fails as surely as one missing.
    HistoryPanel* makePanel(Edition edition = Edition::Pellow)
    {
        auto* panel = new HistoryPanel(
            edition, appDir, [this] { return stored; }, &frame1);
        QObject::connect(panel, &HistoryPanel::idCaptionChanged, [this](const QString& c) { captions << c; });
        QObject::connect(panel, &HistoryPanel::saved, [this] { events << "saved"; });
        QObject::connect(panel, &HistoryPanel::cancelled, [this] { events << "cancelled"; });
        QObject::connect(panel, &HistoryPanel::opened, [this](const HistoryRecord& r) {
            events << "opened";
            openedRecord = r;
        });
        return panel;
    }

    // A failed ASSERT leaves this helper but not the test that called it; the failure is still
    // recorded.
    void writeHistory(const std::string& bytes)
    {
        ASSERT_TRUE(shell::ui::WriteFileAtomically(appDir + "History1.hst", bytes));
    }
    // A file that is not there reads as "<missing>", which keeps it apart from one that exists and
    // is empty.
    std::string history(const char* name = "History1.hst") const
    {
        return test_support::FileBytes(appDir + name).value_or("<missing>");
    }

    // Searches by object name through the whole tree below frame1, so rows nested in the scroll
    // area are found as well. EXPECT is used because an ASSERT cannot return from a function that
    // has a result.
    template <typename T> T* find(const char* name) const
    {
        T* widget = frame1.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // Asks whether the widget would show if frame1 does, so a hidden frame between the two counts
    // as hidden too.
    bool shown(const char* name) const { return find<QWidget>(name)->isVisibleTo(&frame1); }

    // Sends key events instead of setting the text, so the input takes the path of a player's
    // typing. The box is cleared first, or the new text would join the old.
    void typeIdentifier(const QString& text)
    {
        auto* text2 = find<QLineEdit>("Text2");
        text2->clear();
        QTest::keyClicks(text2, text);
    }
    void click(const char* name) { QTest::mouseClick(find<QWidget>(name), Qt::LeftButton); }
    // Widgets given to deleteLater() stay findable until their DeferredDelete event is delivered.
    // No event loop runs in these tests, so a test that expects rows to be gone must deliver those
    // events itself.
    static void unloadDeleted() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QTemporaryDir dir;
    QString appDir;
    QWidget frame1;
    test_support::InstalledDialogs dialogs;
    // One pack, digit '0' and score 12, against two packs, digit '2' and score 7 in Line(), so a
    // stored game differs from the lines around it in more than its identifier.
    cardswap::StoredGame stored = Game('0', OnePack(), 12);
    QStringList captions;
    QStringList events;
    HistoryRecord openedRecord;
};

// The whole round trip: store a game behind two old ones, open it again from its row, and apply
// the record to a table.
TEST_F(HistoryPanelTest, SaveAsThenOpenThroughTheControls)
{
    const std::string old = Line("First") + "\r\n" + Line("Second") + "\r\n";
    writeHistory(old);
    HistoryPanel* panel = makePanel();
    find<QLineEdit>("Text2")->setText("Game 7");

    ASSERT_TRUE(panel->showForSaveAs());
    EXPECT_FALSE(panel->listMode());
    // The wait is 1 while the list is up for saving; further down it is 2 once a game is stored,
    // and the cancel test finds 0. For the Open list it is 1 while waiting and 0 afterwards.
    EXPECT_EQ(panel->saveAsWait(), 1);
    for (const char* name : {"Label3(0)", "Label3(1)", "Frame2", "Frame3", "Label4", "Text2", "Command2(0)",
                             "Command2(1)", "Text1(1)", "Text1(2)"})
        EXPECT_TRUE(shown(name)) << name;
    // Two records make rows 1 and 2, so a third row would be one too many.
    EXPECT_EQ(frame1.findChild<QWidget*>("Text1(3)"), nullptr);
    EXPECT_EQ(history("History2.hst"), old);

    typeIdentifier("  My game ");
    // The caption follows the typing and drops the blanks on both sides, while the box still holds
    // them.
    EXPECT_EQ(captions.last(), "Game ID: My game");
    click("Command2(0)");
    EXPECT_TRUE(dialogs.asked.empty());
    EXPECT_EQ(events, QStringList{"saved"});
    EXPECT_EQ(panel->saveAsWait(), 2);
    // Built with the same formatter as the file, so this checks which record is stored and where
    // it goes, not the columns within it.
    const std::string added = cardswap::FormatRecord(cardswap::NewRecord("My game", stored), Edition::Pellow);
    EXPECT_EQ(history(), old + added + "\r\n");
    EXPECT_FALSE(panel->isShown());
    for (const char* name : {"Label3(0)", "Label3(1)", "Frame2", "Frame3"})
        EXPECT_FALSE(shown(name)) << name;
    // The rows of a closed list are removed, not just hidden; otherwise the next list would meet
    // old widgets with the same names.
    unloadDeleted();
    EXPECT_EQ(frame1.findChild<QWidget*>("Text1(1)"), nullptr);
    // The snapshot is taken when the list is shown, not when a game is stored.
    EXPECT_EQ(history("History2.hst"), old);

    ASSERT_TRUE(panel->showForOpen());
    EXPECT_TRUE(panel->listMode());
    EXPECT_EQ(panel->openListWait(), 1);
    EXPECT_FALSE(shown("Label4"));
    EXPECT_FALSE(shown("Text2"));
    EXPECT_FALSE(shown("Command2(0)"));
    EXPECT_TRUE(shown("Command2(1)"));
    // Showing the list again takes a new snapshot, which now includes the game just stored.
    EXPECT_EQ(history("History2.hst"), history());
    // The new record is the file's last line, hence row 3. The row has room for ten characters of
    // the identifier.
    EXPECT_EQ(find<QLineEdit>("Text1(3)")->text().left(10), "My game   ");

    // In the Open list a click on a row is the choice itself; there is no OK to press.
    click("Text1(3)");
    ASSERT_EQ(events, (QStringList{"saved", "opened"}));
    EXPECT_EQ(panel->openListWait(), 0);
    EXPECT_FALSE(panel->isShown());
    // The box takes the identifier at its stored width of sixteen: seven characters and nine
    // blanks. The caption below shows it trimmed.
    EXPECT_EQ(find<QLineEdit>("Text2")->text(), "My game         ");
    // Its trailing blanks scroll nothing out of view: the box shows the identifier's start.
    EXPECT_EQ(find<QLineEdit>("Text2")->cursorPosition(), 0);
    EXPECT_EQ(captions.last(), "Game ID: My game");

    cardswap::CardTableState state;
    // Set to something other than the expected result, so that OneSet afterwards can have come
    // only from the record's digit '0'.
    state.TableOption = cardswap::CardSetOption::TwoDifferent;
    cardswap::ApplyOpenedRecord(state, openedRecord, Edition::Pellow);
    EXPECT_EQ(state.CardCount, 52);
    EXPECT_EQ(state.TableOption, cardswap::CardSetOption::OneSet);
    EXPECT_EQ(state.Layout, OnePack());
    EXPECT_EQ(state.dealMode, cardswap::DealMode::Opened);
}

// Two stored games share the identifier, so two questions come. With both answered yes, both lines
// go and the new record is appended after "Other".
TEST_F(HistoryPanelTest, YesReplacesAndMovesTheGameToTheEnd)
{
    writeHistory(Line("Dup") + "\r\n" + Line("Other") + "\r\n" + Line("Dup") + "\r\n");
    // One answer for each question, in the order they are asked.
    dialogs.yesNoAnswers = {true, true};
    HistoryPanel* panel = makePanel();
    panel->showForSaveAs();
    // The trailing blanks make no difference: identifiers are compared after padding to sixteen
    // columns, as the question's text shows.
    typeIdentifier("Dup   ");
    click("Command2(0)");

    ASSERT_EQ(dialogs.asked.size(), 2u);
    EXPECT_EQ(dialogs.asked[0].kind, "yesno");
    EXPECT_EQ(dialogs.asked[0].title, "The Game Already Exists.");
    EXPECT_EQ(dialogs.asked[0].text,
              "The game with ID= Dup             already exists.\r\nDo you want replace it?");
    const std::string added = cardswap::FormatRecord(cardswap::NewRecord("Dup", stored), Edition::Pellow);
    EXPECT_EQ(history(), Line("Other") + "\r\n" + added + "\r\n");
    EXPECT_EQ(events, QStringList{"saved"});
}

// One no among the answers stops the whole save: the yes given to the first "Dup" must not remove
// that line.
TEST_F(HistoryPanelTest, NoKeepsTheHistoryAndTheListForAnotherIdentifier)
{
    // A last line without its line end and a line that is no record are kept as they are.
    const std::string old = Line("Dup") + "\r\nnot a record\r\n" + Line("dup") + "\r\n" + Line("Dup");
    writeHistory(old);
    dialogs.yesNoAnswers = {true, false};
    HistoryPanel* panel = makePanel();
    panel->showForSaveAs();
    // Three rows from four lines, as "not a record" gets none.
    EXPECT_EQ(panel->rowCount(), 3);
    typeIdentifier("Dup");
    click("Command2(0)");

    EXPECT_EQ(dialogs.asked.size(), 2u); // case counts: "dup" is another game
    EXPECT_EQ(history(), old);
    EXPECT_TRUE(events.isEmpty());
    EXPECT_TRUE(panel->isShown());
    EXPECT_EQ(panel->saveAsWait(), 1);

    typeIdentifier("DUP");
    click("Command2(0)");
    EXPECT_EQ(dialogs.asked.size(), 2u);
    EXPECT_EQ(events, QStringList{"saved"});
    const std::string added = cardswap::FormatRecord(cardswap::NewRecord("DUP", stored), Edition::Pellow);
    // The old last line had no line end. Splitting and formatting the old text again gives it one,
    // so the new record starts on a line of its own.
    EXPECT_EQ(history(), cardswap::FormatHistory(cardswap::HistoryLines(old)) + added + "\r\n");
}

// The same click that opens a game in the Open list changes nothing but the caption here, so the
// identifier being typed is not lost.
TEST_F(HistoryPanelTest, ARowInTheSaveAsListOnlyShowsItsIdentifier)
{
    writeHistory(Line("Stored one") + "\r\n");
    HistoryPanel* panel = makePanel();
    panel->showForSaveAs();
    typeIdentifier("Typed");
    click("Text1(1)");
    EXPECT_EQ(captions.last(), "Game ID: Stored one");
    EXPECT_EQ(find<QLineEdit>("Text2")->text(), "Typed");
    EXPECT_TRUE(panel->isShown());
    EXPECT_TRUE(events.isEmpty());
}

// Cancel must leave the panel ready for use: both waits return to 0, the file and the box keep
// their contents, and a save afterwards goes through.
TEST_F(HistoryPanelTest, CancelEndsEitherWaitAndChangesNothing)
{
    const std::string old = Line("Kept") + "\r\n";
    writeHistory(old);
    HistoryPanel* panel = makePanel();
    find<QLineEdit>("Text2")->setText("On table");

    panel->showForSaveAs();
    click("Command2(1)");
    EXPECT_EQ(panel->saveAsWait(), 0);
    EXPECT_FALSE(panel->isShown());

    panel->showForOpen();
    click("Command2(1)");
    EXPECT_EQ(panel->openListWait(), 0);
    EXPECT_FALSE(panel->isShown());
    EXPECT_EQ(events, (QStringList{"cancelled", "cancelled"}));
    EXPECT_EQ(history(), old);
    EXPECT_EQ(find<QLineEdit>("Text2")->text(), "On table");

    // Later commands run as usual.
    panel->showForSaveAs();
    // Nothing was typed, so the game is stored under "On table", still in the box. With "Kept"
    // that makes two lines.
    click("Command2(0)");
    EXPECT_EQ(events.last(), "saved");
    EXPECT_EQ(cardswap::HistoryLines(history()).size(), 2u);
}

// A refused command returns false and must not switch the mode either: listMode() stays false and
// the OK button, which the Open list hides, stays shown.
TEST_F(HistoryPanelTest, ASecondCommandWhileTheListWaitsStartsNoOtherWait)
{
    HistoryPanel* panel = makePanel();
    ASSERT_TRUE(panel->showForSaveAs());
    EXPECT_FALSE(panel->showForOpen());
    EXPECT_FALSE(panel->showForSaveAs());
    EXPECT_FALSE(panel->listMode());
    EXPECT_EQ(panel->saveAsWait(), 1);
    EXPECT_EQ(panel->openListWait(), 0);
    EXPECT_TRUE(shown("Command2(0)"));
}

// Takes 25 records and one line that is none. Rows 1, 2 and 25 cover both colours and the end of
// the list.
TEST_F(HistoryPanelTest, RowsShowTheRecordsInAlternatingColours)
{
    std::string bytes;
    for (int i = 1; i <= 25; ++i)
        bytes += Line(("Game" + std::to_string(i)).c_str(), i) + "\r\n";
    bytes += "short line\r\n";
    writeHistory(bytes);
    HistoryPanel* panel = makePanel();
    panel->showForOpen();
    QApplication::processEvents();

    EXPECT_EQ(panel->rowCount(), 25);
    // Row 0 exists but is not seen; the records count from row 1.
    EXPECT_EQ(find<QWidget>("Text1(0)")->isVisible(), false);
    for (int i : {1, 2, 25}) {
        auto* row = find<QLineEdit>(("Text1(" + std::to_string(i) + ")").c_str());
        EXPECT_TRUE(row->isReadOnly());
        EXPECT_FALSE(row->hasFrame());
        // Rows are stacked without gaps at 210 twips each: row 1 at 0, row 2 at 210, row 25 at
        // 5040.
        EXPECT_EQ(row->geometry(), shell::ui::TwipRect(0, (i - 1) * 210, 8775, 210));
        EXPECT_EQ(row->palette().color(QPalette::Base), shell::ui::ColorValue(i % 2 ? 0xC0E0FF : 0x80C0FF));
        // A record formatted alone gives the same text as in the full list because its dates can
        // be read; an unreadable date would depend on the row before.
        const std::vector<std::string> expected = cardswap::ListRows(
            {*cardswap::ParseRecord(Line(("Game" + std::to_string(i)).c_str(), i), Edition::Pellow)});
        EXPECT_EQ(row->text(), QString::fromLatin1(expected[0].c_str()));
    }
    EXPECT_EQ(find<QLineEdit>("Text1(12)")->text().mid(21, 7), "0012   ");
    EXPECT_EQ(find<QLabel>("Label3(0)")->text(),
              "  Game        Date    Best       Last     Author        Best        Last    Author");
    EXPECT_EQ(find<QLabel>("Label3(1)")->text(),
              "  ID        Created  Score     Modified                 Time      Modified     ");
    // 18 rows show whole; the others are reached by scrolling.
    EXPECT_GT(panel->scrollArea()->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(panel->scrollArea()->widget(), find<QWidget>("Picture2"));
}

// The panel lies over the cards of the table: where none of its controls is, it looks the same
// whatever lies under it.
TEST_F(HistoryPanelTest, TheFramesHideTheTableUnderThem)
{
    frame1.setAutoFillBackground(true);
    // Draws the parent and all that lies on it over the given colour. Children inherit the
    // palette, so a frame that filled itself with the inherited window colour would show the
    // difference too, not just a transparent one.
    auto over = [this](Qt::GlobalColor under) {
        QPalette palette = frame1.palette();
        palette.setColor(QPalette::Window, under);
        frame1.setPalette(palette);
        return frame1.grab().toImage();
    };
    HistoryPanel* panel = makePanel();

    const struct {
        bool open;
        const char* frame;
        QPoint at; // pixels inside the frame, on no control
    } cases[] = {
        {false, "Frame3", {shell::ui::Px(100), shell::ui::Px(60)}},
        {false, "Frame2", {1, 1}},                                  // the margin around Picture2
        {true, "Frame3", {shell::ui::Px(400), shell::ui::Px(300)}}, // where the hidden Label4 is
    };
    for (const auto& c : cases) {
        if (c.open)
            panel->showForOpen();
        else
            panel->showForSaveAs();
        const QPoint p = find<QWidget>(c.frame)->mapTo(&frame1, c.at);
        const QImage onRed = over(Qt::red), onBlue = over(Qt::blue);
        EXPECT_EQ(onRed.pixelColor(p), onBlue.pixelColor(p)) << (c.open ? "Open " : "Save As ") << c.frame;
        // Ends the wait, since a list that is still up refuses the next show command.
        panel->pressCancel();
    }
}

// With no history file the list still opens, and the snapshot is an existing file of no bytes
// rather than "<missing>". The first save then creates the history with one line.
TEST_F(HistoryPanelTest, AMissingHistoryIsAnEmptyList)
{
    HistoryPanel* panel = makePanel();
    panel->showForOpen();
    EXPECT_EQ(panel->rowCount(), 0);
    EXPECT_EQ(history("History2.hst"), "");
    panel->clickRow(1); // no such row
    EXPECT_TRUE(panel->isShown());
    panel->pressCancel();

    panel->showForSaveAs();
    panel->pressOk();
    EXPECT_EQ(cardswap::HistoryLines(history()).size(), 1u);
}

// The lengths follow from the layout: 104 characters of fields, 104 card numbers of three digits,
// and one option digit except in pellowone, so 417 or 416.
TEST_F(HistoryPanelTest, EachEditionStoresItsOwnRecordAndPlaces)
{
    const struct {
        Edition edition;
        double frame2Top, frame3Top, heading0Top;
        std::size_t length;
    } cases[] = {
        {Edition::Pellow, 390, 4410, 30, 417},
        {Edition::PellowOne, 900, 5580, 540, 416},
        {Edition::Murrel, 300, 4230, -60, 417},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.edition));
        QWidget table;
        QTemporaryDir folder;
        const QString path = folder.path() + QLatin1Char('/');
        ASSERT_TRUE(
            shell::ui::WriteFileAtomically(path + "History1.hst", Line("Old", 3, c.edition) + "\r\n"));
        // Pellow gets no digit here and must still write 417 characters, so the column keeps its
        // place when it has nothing to say.
        cardswap::StoredGame game = Game(std::nullopt, TwoPacks(), 4);
        // For murrel the digit is worked out from the table: 26 level cards give '2', which is
        // checked at index 104 below.
        if (c.edition == Edition::Murrel)
            game = cardswap::StoredGameOf(
                c.edition,
                [] {
                    cardswap::CardTableState s;
                    s.Layout = TwoPacks();
                    s.LevelCards = 26;
                    return s;
                }(),
                "Bo", shell::DateTime::FromParts(2024, 1, 2));
        // Declared after its parent table, so it is destroyed first and the parent does not try to
        // delete an object on the stack.
        HistoryPanel panel(
            c.edition, path, [&] { return game; }, &table);
        EXPECT_EQ(table.findChild<QWidget*>("Frame2")->y(), shell::ui::Px(c.frame2Top));
        EXPECT_EQ(table.findChild<QWidget*>("Frame3")->y(), shell::ui::Px(c.frame3Top));
        EXPECT_EQ(table.findChild<QWidget*>("Label3(0)")->y(), shell::ui::Px(c.heading0Top));

        panel.showForSaveAs();
        // The old line counts as a row, which shows that it parses as a record of this edition.
        EXPECT_EQ(panel.rowCount(), 1);
        panel.setIdentifierText("New");
        panel.pressOk();
        const std::vector<std::string> lines =
            cardswap::HistoryLines(test_support::FileBytes(path + "History1.hst").value_or(""));
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[1].size(), c.length);
        if (c.edition == Edition::Murrel) {
            EXPECT_EQ(lines[1][104], '2');
        }
    }
}

class RowPointerTest : public HistoryPanelTest {
protected:
    // The picture is plain; the hotspot is what tells the tests which file was loaded.
    static void writeCursor(const QString& path, int hotX, int hotY)
    {
        shell::CursorImage image;
        image.hotspot = {hotX, hotY};
        image.argb.assign(32 * 32, 0xFF000000);
        ASSERT_TRUE(shell::ui::WriteFileAtomically(path, shell::WriteCursorFile(image)));
    }
    // Hands the move straight to the row, so the result does not depend on where the real pointer
    // is.
    static void moveOver(QWidget* row)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), row->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(row, &move);
    }
};

// Files appear and vanish while the list is up, and the next move must notice both. A cursor kept
// from an earlier move would fail the last check.
TEST_F(RowPointerTest, OddAndEvenRowsLoadTheirCursorFilesAtEveryMove)
{
    writeHistory(Line("A") + "\r\n" + Line("B") + "\r\n");
    HistoryPanel* panel = makePanel();
    panel->showForOpen();
    auto* row1 = find<QWidget>("Text1(1)");
    auto* row2 = find<QWidget>("Text1(2)");

    moveOver(row1);
    EXPECT_EQ(row1->cursor().shape(), Qt::ArrowCursor); // no cursor file yet

    // Row 1 takes H_NW.CUR and row 2 takes H_NE.CUR.
    writeCursor(appDir + "H_NW.CUR", 3, 5);
    writeCursor(appDir + "H_NE.CUR", 20, 7);
    moveOver(row1);
    moveOver(row2);
    EXPECT_EQ(row1->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(row1->cursor().hotSpot(), QPoint(3, 5));
    EXPECT_EQ(row2->cursor().hotSpot(), QPoint(20, 7));

    QFile::remove(appDir + "H_NE.CUR");
    moveOver(row2);
    EXPECT_EQ(row2->cursor().shape(), Qt::ArrowCursor);
}

// Both folders hold an H_NW.CUR, with hotspot 9,9 in the current folder and 1,1 in the panel's
// own, so the hotspot shows which one was read.
TEST_F(RowPointerTest, PellowOneTakesTheCursorsFromTheCurrentFolder)
{
    QTemporaryDir current;
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(current.path()));
    writeCursor(current.path() + "/H_NW.CUR", 9, 9);
    writeCursor(appDir + "H_NW.CUR", 1, 1);
    writeHistory(Line("A", 1, Edition::PellowOne) + "\r\n");

    HistoryPanel* panel = makePanel(Edition::PellowOne);
    panel->showForOpen();
    auto* row = find<QWidget>("Text1(1)");
    moveOver(row);
    EXPECT_EQ(row->cursor().hotSpot(), QPoint(9, 9));
    // The current folder belongs to the whole process. It is put back before the temporary folder
    // is removed, or later tests would run in a folder that is gone.
    QDir::setCurrent(before);
}

} // namespace
