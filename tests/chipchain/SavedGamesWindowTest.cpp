/*
 * Drives the game window through its menus, mouse and scroll bar, and checks how games are saved
 * to and reopened from the GamesQ folder below the test's own folder. Answers for Save As are
 * queued beforehand, and the prompts and error messages are read back from the same dialog
 * recorder. Opening goes through the real chooser window, after which the scroll bar steps through
 * the saved moves. Tests judge the outcome by the files on disk, the status labels, the replay
 * position and the chips on the board, so a refused action can be shown to have changed none of
 * them.
 */
#include "LattrixWindowFixture.h"
#include "chipchain/model/SavedGameBoard.h"
#include "chipchain/model/SavedGameFile.h"
#include "chipchain/ui/SavedGames.h"
#include "shell/model/GameId.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <fstream>
#include <iterator>

namespace chipchain::test {
namespace {

// Binary mode keeps the CR LF line ends as they are in the file, which matters because the tests
// compare and patch these bytes. A missing file gives an empty string here, so the failure shows
// only in the test that uses it.
std::string Fixture(const char* name)
{
    std::ifstream in(std::string(FIXTURES_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Adds no data of its own: window, folder, dialogs and the time in now come from the base class.
// The helpers are const where they only reach through those members, even when the call changes
// the game.
class SavedGamesWindow : public LattrixWindowTest {
protected:
    ui::SavedGames& games() const { return ui::SavedGames::of(window.get()); }
    QScrollBar* scrollBar() const { return window->statusStrip()->scrollBar(); }
    QLineEdit* text1() const { return window->statusStrip()->positionText(); }
    QString gameIdItem() const { return window->menus().MnuGameID->text(); }

    void putGame(const char* name, const std::string& bytes) const
    {
        // mkpath also succeeds when the folder is already there, so several games can be put one
        // after the other.
        QDir(folder.path()).mkpath(QStringLiteral("GamesQ"));
        writeFile((std::string("GamesQ/") + name).c_str(), bytes);
    }
    std::optional<std::string> savedGame(const char* name) const
    {
        return fileText((std::string("GamesQ/") + name).c_str());
    }
    QStringList savedFiles() const
    {
        // Hidden files are listed too, so a file named just ".gam" would not escape the checks on
        // systems that hide names with a leading dot. Folders are left out, and a missing GamesQ
        // gives an empty list.
        return QDir(folder.filePath(QStringLiteral("GamesQ"))).entryList(QDir::Files | QDir::Hidden);
    }
    void saveAs(const QString& answer)
    {
        // The answer has to be queued before the trigger, because the prompt is asked and answered
        // while trigger() runs.
        dialogs.inputAnswers.push_back(answer);
        window->menus().mnuSave[1]->trigger();
    }

    // Game > Open and the line of that name chosen with OK.
    void open(const QString& name) const
    {
        // The trigger returns with the chooser still waiting, so the steps below can work its list
        // and buttons. A failed ASSERT in this helper leaves only the helper, and the calling test
        // runs on.
        window->menus().mnuOpen->trigger();
        QWidget* chooser = games().chooser()->window();
        ASSERT_NE(chooser, nullptr);
        auto* list = chooser->findChild<QListWidget*>(QStringLiteral("List1"));
        const QList<QListWidgetItem*> lines = list->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(lines.size(), 1) << name.toStdString();
        // Item rectangles are in viewport coordinates, so the click goes to the viewport and not
        // to the list widget itself.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(lines.front()).center());
        QTest::mouseClick(chooser->findChild<QPushButton*>(QStringLiteral("Command1(0)")), Qt::LeftButton);
    }
    // Chip 3 of the start arch of 12 x 12 steps down onto the bottom row, a move the rule always
    // allows.
    void stepDown() const
    {
        // Rows and columns count from 0 here: (10, 5) is cell 10 x 12 + 5 = 125 and (11, 5) is
        // cell 137. The count of 1 checked below holds only when no step was made before, so call
        // this right after New.
        press(10, 5);
        QTest::mouseMove(window->boardView()->viewport(), cellPoint(11, 5));
        release(11, 5);
        ASSERT_EQ(board().Steps, 1);
    }
    // The scroll bar's arrows.
    void right() const { scrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd); }
    // A single step moves the bar by one and stops at its ends, unlike setValue, which can jump.
    void left() const { scrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub); }

    // One number for each chip, in cell order: chip 3 on cell 125 gives 12503. Two equal results
    // therefore mean the same chips on the same cells, which lets a test compare whole positions
    // with one check.
    std::vector<int> chipCells() const
    {
        std::vector<int> cells;
        for (int i = 0; i < board().cellCount(); ++i)
            if (board().view(i).circle)
                cells.push_back(i * 100 + board().view(i).caption);
        return cells;
    }
    QStringList moveLines() const
    {
        QStringList lines;
        for (int i = 0; i < window->moveList()->count(); ++i)
            lines.append(window->moveList()->item(i)->text());
        return lines;
    }
};

// The blanks around the name survive in the identifier and its menu item, but not in the file
// name. The exact list of files also shows that saving leaves no second file behind.
TEST_F(SavedGamesWindow, SaveAsKeepsTheBlanksInTheIdAndSavesUnderTheTrimmedName)
{
    window->menus().mnuNew->trigger();
    const std::string offered = window->gameId();
    saveAs(QStringLiteral(" x "));
    ASSERT_FALSE(dialogs.asked.empty());
    EXPECT_EQ(dialogs.asked.back().kind, "input");
    EXPECT_EQ(dialogs.asked.back().text, "Type Game ID: ");
    EXPECT_EQ(dialogs.asked.back().offered.toStdString(), offered);
    EXPECT_EQ(window->gameId(), " x ");
    EXPECT_EQ(gameIdItem(), "Game ID:  x ");
    EXPECT_EQ(savedFiles(), QStringList{"x.gam"});
    // Compares whole files, byte for byte, with what the model would write for the board now
    // shown.
    EXPECT_EQ(savedGame("x.gam"), FormatSavedGameFile(SavedGameOf(board(), window->colors())));

    // Save writes the same file again, with the move made since.
    stepDown();
    // Entry 0 saves without asking for a name, entry 1 is Save As. The move expected below is chip
    // 3 going from cell 125 to cell 137.
    window->menus().mnuSave[0]->trigger();
    const auto reread = ParseSavedGameFile(*savedGame("x.gam"));
    EXPECT_EQ(std::get<SavedGame>(reread).moves, (std::vector<LoggedMove>{{125, 137, 3}}));
    EXPECT_EQ(savedFiles(), QStringList{"x.gam"});

    // An empty answer (Cancel) saves nothing and says nothing.
    saveAs(QString());
    EXPECT_EQ(window->gameId(), " x ");
    EXPECT_EQ(savedFiles(), QStringList{"x.gam"});
    EXPECT_TRUE(std::none_of(dialogs.asked.begin(), dialogs.asked.end(),
                             [](const auto& a) { return a.kind == "critical"; }));
}

// Names that could leave the folder, and blanks alone, which would name the file ".gam" that the
// chooser lists as an empty line.
TEST_F(SavedGamesWindow, InvalidNamesAreRefusedAndNothingChanges)
{
    window->menus().mnuNew->trigger();
    const std::string id = window->gameId();
    const QString item = gameIdItem();
    for (const QString& name :
         {QStringLiteral("a/b"), QStringLiteral("..\\b"), QStringLiteral("a\tb"), QStringLiteral(".."),
          QString::fromUtf8("\xE5\x90\x8D"), QString(252, QLatin1Char('a')), QStringLiteral("   ")}) {
        dialogs.asked.clear();
        saveAs(name);
        // Two dialogs are expected: the prompt for the name and the refusal. An accepted name
        // would leave only the prompt.
        ASSERT_EQ(dialogs.asked.size(), 2u) << name.toStdString();
        EXPECT_EQ(dialogs.asked.back().kind, "critical");
        // The length picks the message: only the name of 252 letters is over the limit, the others
        // are short but hold something that cannot be used.
        const bool tooLong = name.size() > static_cast<int>(shell::MaxGameIdLength);
        EXPECT_TRUE(dialogs.asked.back().text.contains(tooLong ? QStringLiteral("at most")
                                                               : QStringLiteral("cannot name a saved game")))
            << dialogs.asked.back().text.toStdString();
        EXPECT_EQ(window->gameId(), id);
        EXPECT_EQ(gameIdItem(), item);
    }
    // Checked once after the loop, since a file written for any of the names would still be there.
    EXPECT_TRUE(savedFiles().isEmpty());
}

// A Save As that fails leaves the game under its old name, so the next Save does not fail again;
// the message stays on the screen however long the name.
TEST_F(SavedGamesWindow, AFailedSaveAsKeepsTheOldNameAndSaveThenWorks)
{
    // A message box can wrap its text at blanks only, so a single word wider than the screen would
    // push the box past its edge. That is why the width is measured word by word, with the font
    // message boxes use.
    const int screenWidth = window->screen()->availableGeometry().width();
    const QFontMetrics metrics(QApplication::font("QMessageBox"));
    for (const QString& name :
         {QStringLiteral("y"), QString(static_cast<int>(shell::MaxGameIdLength), QLatin1Char('n'))}) {
        SCOPED_TRACE(name.size());
        // A folder where the file would go.
        QDir(folder.filePath(QStringLiteral("GamesQ"))).removeRecursively();
        // A folder with the file's own name makes the write fail on every platform, without
        // touching access rights.
        ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("GamesQ/") + name + QStringLiteral(".gam")));
        window->menus().mnuNew->trigger();
        const std::string id = window->gameId();
        const QString item = gameIdItem();
        dialogs.asked.clear();
        saveAs(name);
        ASSERT_EQ(dialogs.asked.size(), 2u);
        EXPECT_EQ(dialogs.asked.back().kind, "critical");
        const QString text = dialogs.asked.back().text;
        EXPECT_TRUE(text.contains(QStringLiteral("could not be saved"))) << text.toStdString();
        for (const QString& word : text.split(QLatin1Char(' ')))
            EXPECT_LT(metrics.horizontalAdvance(word), screenWidth) << word.toStdString();
        // The new name may be taken over only after the file is written. Were it set first, the
        // next plain Save would aim at the same blocked path and fail again.
        EXPECT_EQ(window->gameId(), id);
        EXPECT_EQ(gameIdItem(), item);
        EXPECT_TRUE(savedFiles().isEmpty()); // the folder in the way is no file

        // Save goes on under the old name, and makes the folder when it is missing.
        QDir(folder.filePath(QStringLiteral("GamesQ"))).removeRecursively();
        dialogs.asked.clear();
        window->menus().mnuSave[0]->trigger();
        EXPECT_TRUE(dialogs.asked.empty());
        EXPECT_EQ(savedFiles(), QStringList{QString::fromStdString(id) + ".gam"});
    }
}

TEST_F(SavedGamesWindow, OpenRebuildsTheSavedBoardAndReplaysItToTheEndAndBack)
{
    putGame("Walk.gam", Fixture("Walk.gam"));
    // A second game with the same content makes the choice in the list count: only the identifier
    // tells which of the two was opened.
    putGame("zz.gam", Fixture("Walk.gam"));
    open(QStringLiteral("Walk"));

    EXPECT_EQ(window->gameId(), "Walk");
    EXPECT_EQ(gameIdItem(), "Game ID: Walk");
    EXPECT_EQ(status(0), "Rows: 12");
    EXPECT_EQ(status(1), "Cols: 12");
    EXPECT_EQ(status(2), "Colors: 6");
    EXPECT_EQ(status(3), "Chips: 5");
    EXPECT_EQ(status(4), "Steps: 0");
    EXPECT_EQ(status(5), "Time: 00:00:00");
    EXPECT_EQ(text1()->text(), "0 of 3");
    EXPECT_TRUE(text1()->isEnabled());
    EXPECT_TRUE(scrollBar()->isEnabled());
    EXPECT_EQ(scrollBar()->maximum(), 3);
    // Each line holds the move's number, the chip, the cell it leaves and the cell it reaches.
    // Chip 3 goes from 125 to 113, one row up on 12 columns.
    EXPECT_EQ(moveLines(), (QStringList{"001 03 125 113", "002 02 136 137", "003 01 124 136"}));
    const SavedGame walk = std::get<SavedGame>(ParseSavedGameFile(Fixture("Walk.gam")));
    // Only the first 12 x 12 = 144 entries belong to this board, so the comparison stops there.
    EXPECT_EQ(std::vector<std::uint8_t>(board().BoardBytes.begin(), board().BoardBytes.begin() + 144),
              walk.boardBytes);
    // Kept to show later that stepping all the way back restores the very same position.
    const std::vector<int> start = chipCells();
    EXPECT_FALSE(window->clock()->isActive());

    // The clock starts with the first click of the right arrow and keeps running.
    right();
    EXPECT_TRUE(window->clock()->isActive());
    // The time moves on after the first click. If a later click started the clock again, the label
    // would fall back to 00:00:00 instead of showing 12 seconds.
    now = shell::DateTime::FromParts(2024, 3, 9, 14, 5, 42);
    right();
    right();
    EXPECT_EQ(text1()->text(), "3 of 3");
    EXPECT_EQ(status(4), "Steps: 3");
    const std::vector<int> end = chipCells();
    window->clockTick();
    EXPECT_EQ(status(5), "Time: 00:00:12");

    left();
    EXPECT_EQ(text1()->text(), "2 of 3");
    // A step back is counted as a step as well: three forward and one back make 4. Two more back
    // and three forward again give the 9 at the end.
    EXPECT_EQ(status(4), "Steps: 4");
    left();
    left();
    EXPECT_EQ(text1()->text(), "0 of 3");
    EXPECT_EQ(chipCells(), start);
    for (int v = 1; v <= 3; ++v)
        right();
    EXPECT_EQ(chipCells(), end);
    EXPECT_EQ(status(4), "Steps: 9");
}

TEST_F(SavedGamesWindow, SavedAfterAStepBackTheGameReopensAndReplays)
{
    putGame("Walk.gam", Fixture("Walk.gam"));
    open(QStringLiteral("Walk"));
    for (int v = 1; v <= 3; ++v)
        right();
    left();
    const std::vector<int> shown = chipCells();
    window->menus().mnuSave[0]->trigger();
    // Only the moves up to the shown position are saved: three forward and one back leave two, and
    // the third is dropped.
    EXPECT_EQ(std::get<SavedGame>(ParseSavedGameFile(*savedGame("Walk.gam"))).moves.size(), 2u);

    // A new game replaces the board first, so the position compared at the end can come only from
    // the file.
    window->menus().mnuNew->trigger();
    open(QStringLiteral("Walk"));
    EXPECT_EQ(text1()->text(), "0 of 2");
    right();
    right();
    EXPECT_EQ(chipCells(), shown);
}

// The keyboard can move the scroll bar by more than one: no step. A release on the board ends the
// replay, and the game goes on from where it stands.
TEST_F(SavedGamesWindow, AJumpIsNoStepAndAReleaseOnTheBoardEndsTheReplay)
{
    putGame("Walk.gam", Fixture("Walk.gam"));
    open(QStringLiteral("Walk"));
    right();
    // From position 1 to 3 is a jump of two, so neither the position nor the step count changes.
    scrollBar()->setValue(3);
    EXPECT_EQ(text1()->text(), "1 of 3");
    EXPECT_EQ(status(4), "Steps: 1");
    // The distance is measured from the replay position, not from where the bar was last sent: 2
    // is one more than 1, so this is a step forward.
    scrollBar()->setValue(2);
    EXPECT_EQ(text1()->text(), "2 of 3");

    // Pressing and releasing on the same cell makes no move, so the count stays at 2 while the
    // replay controls are switched off.
    press(10, 4);
    release(10, 4);
    EXPECT_FALSE(scrollBar()->isEnabled());
    EXPECT_FALSE(text1()->isEnabled());
    EXPECT_EQ(status(4), "Steps: 2");
}

TEST_F(SavedGamesWindow, ADamagedFileIsRefusedAndTheCurrentGameStays)
{
    window->menus().mnuNew->trigger();
    stepDown();
    const std::string id = window->gameId();
    const std::vector<int> chips = chipCells();
    // Taken after a step was made, so that a reset of the count to 0 would be noticed. The time
    // label is not compared.
    const QStringList labels{status(0), status(1), status(2), status(3), status(4)};

    std::string damaged = Fixture("Walk.gam");
    // Overwrites the four characters of the first line with as many others, so the row count is
    // the only thing that differs from a good file.
    damaged.replace(0, 4, " 31 ");
    putGame("bad.gam", damaged);
    open(QStringLiteral("bad"));
    ASSERT_FALSE(dialogs.asked.empty());
    EXPECT_EQ(dialogs.asked.back().kind, "critical");
    EXPECT_TRUE(dialogs.asked.back().text.contains(QStringLiteral("Rows is 31, outside 0 to 30")))
        << dialogs.asked.back().text.toStdString();
    EXPECT_EQ(window->gameId(), id);
    EXPECT_EQ(chipCells(), chips);
    EXPECT_EQ((QStringList{status(0), status(1), status(2), status(3), status(4)}), labels);
    EXPECT_FALSE(scrollBar()->isEnabled());
    // No move of the refused file may have reached the list.
    EXPECT_TRUE(moveLines().isEmpty());

    // Save writes the current game under its own name, never over the file that was refused.
    window->menus().mnuSave[0]->trigger();
    EXPECT_EQ(*savedGame("bad.gam"), damaged);
    EXPECT_TRUE(savedGame((id + ".gam").c_str()));
}

// A file larger than the largest game is refused before it is read, and a first line that long is
// no number; the game in play stays either way.
TEST_F(SavedGamesWindow, FilesThatCannotBeGamesAreRefusedAtOnce)
{
    window->menus().mnuNew->trigger();
    const std::string id = window->gameId();
    // A complete good game follows the long line, so the refusal can come only from that first
    // line.
    putGame("long.gam", std::string(10000, '1') + "\r\n" + Fixture("Walk.gam"));
    {
        // resize sets the length without writing the content. The block ends before the chooser is
        // used, which closes the file.
        QFile big(folder.filePath(QStringLiteral("GamesQ/big.gam")));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        ASSERT_TRUE(big.resize(static_cast<qint64>(MaxSavedGameFileBytes) + 1));
    }
    const std::pair<const char*, const char*> cases[] = {
        {"big", "big.gam is damaged: it is larger than a saved game can be."},
        {"long", "long.gam is damaged: Rows is not a number"},
    };
    for (const auto& [name, message] : cases) {
        dialogs.asked.clear();
        open(QString::fromLatin1(name));
        // Opening asks for no text through the dialogs, so the refusal is the only entry, unlike
        // with Save As.
        ASSERT_EQ(dialogs.asked.size(), 1u) << name;
        EXPECT_TRUE(dialogs.asked[0].text.contains(QString::fromLatin1(message)))
            << dialogs.asked[0].text.toStdString();
        EXPECT_EQ(window->gameId(), id);
    }
}

TEST_F(SavedGamesWindow, CancelKeepsTheGameWithItsClockStopped)
{
    window->menus().mnuNew->trigger();
    stepDown();
    ASSERT_TRUE(window->clock()->isActive());
    const std::string id = window->gameId();
    window->menus().mnuOpen->trigger();
    // The clock stops as soon as the chooser is opened, and the check at the end shows that Cancel
    // does not start it again.
    EXPECT_FALSE(window->clock()->isActive());
    QWidget* chooser = games().chooser()->window();
    // A second Open only brings the waiting chooser to the front.
    window->menus().mnuOpen->trigger();
    EXPECT_EQ(games().chooser()->window(), chooser);
    QTest::mouseClick(chooser->findChild<QPushButton*>(QStringLiteral("Command1(1)")), Qt::LeftButton);
    // The chooser object can still be asked after Cancel; it then reports that it has no window.
    EXPECT_EQ(games().chooser()->window(), nullptr);
    EXPECT_EQ(window->gameId(), id);
    EXPECT_FALSE(window->clock()->isActive());
}

TEST_F(SavedGamesWindow, TheGameSavedBeforeAnyBoardReopensAsTheEmptyBoard)
{
    // Saves without choosing New first, so there is no board yet and the file holds a game of 0
    // rows.
    saveAs(QStringLiteral("zero"));
    // A new game puts a real board in place, so the 0 rows seen after opening must have come from
    // the file.
    window->menus().mnuNew->trigger();
    open(QStringLiteral("zero"));
    EXPECT_EQ(window->gameId(), "zero");
    EXPECT_EQ(status(0), "Rows: 0");
    EXPECT_EQ(board().cellCount(), 0);
    EXPECT_EQ(text1()->text(), "0 of 0");
}

} // namespace
} // namespace chipchain::test
