/*
 * Drives saving, opening, replaying and the clocks through the real window, its menu actions and
 * its buttons. Typed names come from dialogs.inputAnswers, and every question or message lands in
 * dialogs.asked, so the size of that list tells whether an error was shown. Time stands still
 * unless advance() moves it, and the clock labels are refreshed by calling clockTick by hand.
 * Files are written to the window's games folder and compared byte by byte, or damaged there
 * before they are opened. Menu item mnOp(n) stands for board size n + 4.
 */
#include "SekkorWindowFixture.h"

#include "lattice/model/SavedGame.h"
#include "lattice/ui/AttemptPanel.h"
#include "lattice/ui/ReplayPanel.h"
#include "shell/model/Text.h"
#include "shell/ui/Files.h"
#include "shell/ui/GameOverPanel.h"
#include "shell/ui/SavedGameChooser.h"
#include "support/FileBytes.h"
#include "support/WholeText.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGraphicsEllipseItem>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTimer>
#include <sys/stat.h>

namespace lattice::test {
namespace {

class SekkorFilesTest : public SekkorWindowTest {
protected:
    QString text(const QString& name) const { return control<QLabel>(name)->text(); }
    std::optional<std::string> savedFile(const QString& name) const
    {
        // gamesFolder() ends with a separator, so the name is simply appended.
        return test_support::FileBytes(window->gamesFolder() + name);
    }
    // Takes the first marked nozzle until the attempt is over.
    void playToTheEnd()
    {
        // The limit only stops an endless loop. 400 is enough for the size 7 boards played here,
        // with their 323 points, but lies below the 523 points of size 9.
        for (int guard = 0; guard < 400; ++guard) {
            const int marked = firstMarked();
            if (marked == 0)
                return;
            clickPoint(marked);
        }
    }
    // Open, with the chooser's line of that name chosen and OK pressed.
    void openThroughChooser(const QString& name)
    {
        action(QStringLiteral("mnOpen"))->trigger();
        // The choice is made after trigger() has returned, so Open must leave the chooser standing
        // and not wait for its answer.
        QWidget* chooser = window->chooser()->window();
        ASSERT_NE(chooser, nullptr);
        auto* list = chooser->findChild<QListWidget*>(QStringLiteral("List1"));
        // The list shows games without their ".skr": the file kept.skr is found as "kept".
        const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
        // An ASSERT in a helper leaves only the helper. The calling test goes on and fails at its
        // own checks.
        ASSERT_EQ(found.size(), 1);
        list->setCurrentItem(found.first());
        chooser->findChild<QPushButton*>(QStringLiteral("Command1(0)"))->click();
    }
    // Moves the time but ticks nothing; a running clock's label changes at the next clockTick.
    void advance(int seconds) { now = shell::DateTime::FromSeconds(now.seconds() + seconds); }

    // A game of the board size item's index with the given numbers of saved moves, opened: each move
    // is the initial nozzle, enough for the panels and their sliders.
    void openWithMoves(int sizeItem, int min, int max)
    {
        action(QStringLiteral("mnOp(%1)").arg(sizeItem))->trigger();
        // New is needed for a valid record with steps and an initial nozzle. It also makes the
        // games folder.
        action(QStringLiteral("mnNew"))->trigger();
        SavedGame game = window->session().record();
        // Repeating one nozzle is allowed in a file, since the reader does not look for moves
        // taken twice. Such a game opens but cannot be replayed to its end.
        game.moves[0].assign(static_cast<std::size_t>(min), window->session().game().initialCell());
        game.moves[1].assign(static_cast<std::size_t>(max), window->session().game().initialCell());
        ASSERT_TRUE(shell::ui::WriteFileAtomically(window->gamesFolder() + QStringLiteral("moves.skr"),
                                                   FormatSavedGame(game)));
        window->openNamed(QStringLiteral("moves"));
        // A refused file would have put a message in the list.
        ASSERT_TRUE(dialogs.asked.empty());
    }
};

// Where a slider's thumb and track are, as its style draws them.
QRect SliderPart(QScrollBar* slider, QStyle::SubControl part)
{
    // The option is filled by hand because the scroll bar's own initStyleOption is protected.
    // Range, position and page step together decide where the style puts the thumb and how long it
    // is.
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.singleStep = slider->singleStep();
    option.pageStep = slider->pageStep();
    option.subControls = QStyle::SC_All;
    return slider->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, slider);
}

// The replay texts show whole on the smallest board and the largest: each box grows to its text,
// its panel with it, away from the other panel and inside the window.
TEST_F(SekkorFilesTest, ReplayPositionsShowWhole)
{
    // The first and the last size item, boards of size 4 and 9.
    for (const int sizeItem : {0, 5}) {
        SCOPED_TRACE(sizeItem);
        openWithMoves(sizeItem, 271, 120);
        ui::ReplayPanel* min = window->replayPanel(0);
        ui::ReplayPanel* max = window->replayPanel(1);
        ASSERT_TRUE(min->isVisible() && max->isVisible());
        // The shortest text gives the box its smallest width. That box is the measure for both
        // panels below and must come back at the end.
        max->showPosition(QStringLiteral("1 of 9"));
        const QRect design = max->text()->geometry();
        for (const QString& text :
             {QStringLiteral("9 of 9"), QStringLiteral("120 of 120"), QStringLiteral("32767 of 32767")}) {
            SCOPED_TRACE(text.toStdString());
            for (ui::ReplayPanel* panel : {min, max}) {
                panel->showPosition(text);
                EXPECT_EQ(panel->text()->text(), text);
                EXPECT_TRUE(test_support::ShowsWholeText(panel->text()));
                EXPECT_GE(panel->text()->width(), design.width());
                // The slider stays whole beside the text, inside its panel.
                EXPECT_GT(panel->slider()->x(), panel->text()->geometry().right());
                // Geometry is relative to the parent: the slider is compared with its panel's own
                // rectangle, and the panel with that of the widget it lies in.
                EXPECT_TRUE(panel->rect().contains(panel->slider()->geometry()));
                EXPECT_TRUE(panel->parentWidget()->rect().contains(panel->geometry()));
            }
            // Checked once both panels hold the same long text, which is when they come closest to
            // each other.
            EXPECT_LE(min->geometry().right(), max->geometry().left());
        }
        // A short text again: the box is as it was.
        max->showPosition(QStringLiteral("1 of 9"));
        EXPECT_EQ(max->text()->geometry(), design);
    }
}

// The slider's thumb is narrower than its track, whatever the count of moves, and a drag takes
// the saved moves one by one, as the arrows do.
TEST_F(SekkorFilesTest, TheReplaySliderHasAThumbToDrag)
{
    // One move is the shortest range, 0 to 1, where a thumb could fill its track; 271 is a long
    // one, where it could shrink to nothing.
    for (const int moves : {1, 120, 271}) {
        openWithMoves(5, moves, 0);
        QScrollBar* slider = window->replayPanel(0)->slider();
        ASSERT_EQ(slider->maximum(), moves);
        const QRect thumb = SliderPart(slider, QStyle::SC_ScrollBarSlider);
        const QRect track = SliderPart(slider, QStyle::SC_ScrollBarGroove);
        EXPECT_LT(thumb.width(), track.width()) << moves;
        EXPECT_GE(thumb.width(), 3) << moves;
        // A page of one move keeps a click on the track from skipping saved moves.
        EXPECT_EQ(slider->pageStep(), 1);
    }

    action(QStringLiteral("mnOp(3)"))->trigger();
    action(QStringLiteral("mnNew"))->trigger();
    playToTheEnd();
    const int score = window->session().moveCount();
    ASSERT_GT(score, 2);
    // Closes the game over panel, so that its being visible at the end can only come from the
    // replay.
    control<QPushButton>(QStringLiteral("Command3(0)"))->click();
    dialogs.inputAnswers = {QStringLiteral("drag")};
    action(QStringLiteral("mnSaveAs"))->trigger();
    // Another game takes the window first, so the board that is replayed must come from the file.
    action(QStringLiteral("mnNew"))->trigger();
    openThroughChooser(QStringLiteral("drag"));
    ui::ReplayPanel* replay = window->replayPanel(0);
    QScrollBar* slider = replay->slider();
    ASSERT_EQ(slider->maximum(), score);

    // One move of the pointer from the thumb to the end of the track passes every value.
    const QRect track = SliderPart(slider, QStyle::SC_ScrollBarGroove);
    QTest::mousePress(slider, Qt::LeftButton, {}, SliderPart(slider, QStyle::SC_ScrollBarSlider).center());
    // The pointer goes five pixels past the end, so the slider stops at its maximum. The value
    // leaps from 0 to the score in one event, and the session ignores a step whose nozzle is not
    // marked yet: the moves are all taken only if the values between are passed through as well.
    QTest::mouseMove(slider, QPoint(track.right() + 5, track.center().y()));
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(track.right() + 5, track.center().y()));
    EXPECT_EQ(slider->value(), score);
    EXPECT_EQ(window->session().moveCount(), score);
    // Both numbers are the score, so %1 appears twice.
    EXPECT_EQ(replay->text()->text(), QStringLiteral("%1 of %1").arg(score));
    EXPECT_TRUE(window->gameOverPanel(0)->isVisible());
}

TEST_F(SekkorFilesTest, SaveAsNamesTheFileWithoutTheBlanksAtItsEnds)
{
    action(QStringLiteral("mnNew"))->trigger();
    const QString offered = shell::ui::FromLatin1(window->session().gameId());
    // The blanks are dropped from the file name only. The identifier keeps them, both in the
    // file's first line and in the menu.
    dialogs.inputAnswers = {QStringLiteral(" ab ")};
    action(QStringLiteral("mnSaveAs"))->trigger();
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].text, "Type Game ID: ");
    EXPECT_EQ(dialogs.asked[0].title, "Sekkor");
    EXPECT_EQ(dialogs.asked[0].offered, offered);
    const auto bytes = savedFile(QStringLiteral("ab.skr"));
    ASSERT_TRUE(bytes.has_value());
    // Eleven bytes cover the first two lines: " ab " and its line end make six, " 5 " and its line
    // end five.
    EXPECT_EQ(bytes->substr(0, 11), " ab \r\n 5 \r\n");
    // One of the two blanks after the colon belongs to the typed identifier. After Save As the
    // caption reads "Game ID:", after New or Open it reads "GameID:".
    EXPECT_EQ(action(QStringLiteral("mnuID"))->text(), "Game ID:  ab ");
    // Save writes the same file again under the typed identifier.
    QFile::remove(window->gamesFolder() + QStringLiteral("ab.skr"));
    action(QStringLiteral("mnSave"))->trigger();
    EXPECT_EQ(savedFile(QStringLiteral("ab.skr")), bytes);
}

TEST_F(SekkorFilesTest, SaveAsBeforeAnyNewWritesSixZerosThatOpenAsNoBoard)
{
    dialogs.inputAnswers = {QStringLiteral("first")};
    action(QStringLiteral("mnSaveAs"))->trigger();
    // There is no identifier yet, so the question offers an empty text.
    EXPECT_EQ(dialogs.asked.at(0).offered, "");
    const std::string empty = "first\r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n";
    EXPECT_EQ(savedFile(QStringLiteral("first.skr")), empty);

    // It opens again as it was saved: no board and no clock.
    action(QStringLiteral("mnNew"))->trigger();
    // A board, a move and a running clock are in place before the empty game opens; all three have
    // to go.
    clickPoint(window->session().game().initialCell());
    openThroughChooser(QStringLiteral("first"));
    // Still only the question for the name: an empty game opens without a message.
    EXPECT_EQ(dialogs.asked.size(), 1u);
    EXPECT_FALSE(window->session().hasBoard());
    EXPECT_EQ(window->board()->pointCount(), 0);
    EXPECT_FALSE(window->clock(0)->isActive());
    EXPECT_FALSE(window->clock(1)->isActive());
    EXPECT_EQ(action(QStringLiteral("mnuID"))->text(), "GameID:  first");
    QFile::remove(window->gamesFolder() + QStringLiteral("first.skr"));
    action(QStringLiteral("mnSave"))->trigger();
    EXPECT_EQ(savedFile(QStringLiteral("first.skr")), empty);
}

TEST_F(SekkorFilesTest, SaveWithoutAnIdentifierDoesNothing)
{
    action(QStringLiteral("mnSave"))->trigger();
    // The folder is not even made, since nothing is to be written.
    EXPECT_FALSE(QDir(window->gamesFolder()).exists());
    EXPECT_TRUE(dialogs.asked.empty());
    EXPECT_EQ(action(QStringLiteral("mnuID"))->text(), "GameID:");
}

TEST_F(SekkorFilesTest, NamesThatLeaveTheFolderOrCannotBeKeptAreRefused)
{
    action(QStringLiteral("mnNew"))->trigger();
    const QString status = action(QStringLiteral("mnuID"))->text();
    const std::string id = window->session().gameId();
    // Separators and ".." could lead out of the games folder, and "a..b" is refused along with
    // them though it has no separator. A tab is a control character, and the last name is a letter
    // that Latin-1, the encoding of identifiers, does not hold.
    for (const QString& name : {QStringLiteral("../x"), QStringLiteral("a\\b"), QStringLiteral("a\tb"),
                                QStringLiteral(".."), QStringLiteral("a..b"), QStringLiteral("\u0416")}) {
        dialogs.asked.clear();
        dialogs.inputAnswers = {name};
        action(QStringLiteral("mnSaveAs"))->trigger();
        // The first entry is the question for the name, the second the refusal.
        ASSERT_EQ(dialogs.asked.size(), 2u) << name.toStdString();
        EXPECT_EQ(dialogs.asked[1].kind, "critical");
    }
    EXPECT_EQ(window->session().gameId(), id);
    EXPECT_EQ(action(QStringLiteral("mnuID"))->text(), status);
    // The folder holds only what was there without any saved game, so none of the names left a
    // file behind.
    EXPECT_EQ(QDir(window->gamesFolder()).entryList(QDir::Files), QStringList{"hsA.eee"});
    // This is where "../x" would have landed, one level above the games folder.
    EXPECT_FALSE(QFile::exists(folder.path() + QStringLiteral("/x.skr")));
}

// An identifier names its file and is the file's first line: one that no file name can hold would
// save a game that never opens again.
TEST_F(SekkorFilesTest, AGameIdLongerThanAFileNameHoldsIsRefused)
{
    action(QStringLiteral("mnNew"))->trigger();
    const QString longest(static_cast<int>(shell::MaxGameIdLength), QLatin1Char('a'));
    // The answers are used in order: the first Save As gets the name that is one character too
    // long, the second the longest allowed one.
    dialogs.inputAnswers = {longest + QLatin1Char('a'), longest};
    action(QStringLiteral("mnSaveAs"))->trigger();
    ASSERT_EQ(dialogs.asked.size(), 2u);
    // 251 characters and ".skr" make 255, the longest file name that common Linux file systems
    // take.
    EXPECT_EQ(dialogs.asked[1].text, "A Game ID may hold at most 251 characters.");
    EXPECT_EQ(QDir(window->gamesFolder()).entryList(QDir::Files), QStringList{"hsA.eee"});

    action(QStringLiteral("mnSaveAs"))->trigger();
    // One more question and no message, so the longest name was saved. Opening it adds no message
    // either.
    EXPECT_EQ(dialogs.asked.size(), 3u);
    window->openNamed(longest);
    EXPECT_EQ(dialogs.asked.size(), 3u);
    EXPECT_EQ(window->session().gameId(), longest.toStdString());
}

// The message says why and stays on the screen however long the typed name; the game keeps its
// identifier.
TEST_F(SekkorFilesTest, AFailedWriteSaysWhyAndKeepsTheGame)
{
    // In both cases a plain file called Games sits where the folder belongs, so the folder cannot
    // be made. The second case adds a name of the greatest length, to stretch the message.
    const struct {
        const char* what;
        QString name;
        bool blockFolder; // a file where the saved-games folder should be
        QString shows;
    } cases[] = {
        {"no folder for the games", QStringLiteral("other"), true, QStringLiteral("other.skr")},
        {"the longest name, no folder", QString(static_cast<int>(shell::MaxGameIdLength), QLatin1Char('n')),
         true, QStringLiteral("could not be made")},
    };
    const int screenWidth = window->screen()->availableGeometry().width();
    // The application can have a font of its own for message boxes, so the words are measured in
    // that one and not in the default.
    const QFontMetrics metrics(QApplication::font("QMessageBox"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The folder has to go first, since a file cannot be created under a name that a directory
        // holds.
        QDir(window->gamesFolder()).removeRecursively();
        if (c.blockFolder) {
            QFile blocker(folder.path() + QStringLiteral("/Games"));
            ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        }
        action(QStringLiteral("mnNew"))->trigger();
        const std::string id = window->session().gameId();
        // Starts the count afresh after New, so that the two entries below are the question and
        // the failure of this Save As alone.
        dialogs.asked.clear();
        dialogs.inputAnswers = {c.name};
        action(QStringLiteral("mnSaveAs"))->trigger();
        ASSERT_EQ(dialogs.asked.size(), 2u);
        EXPECT_EQ(dialogs.asked[1].kind, "critical");
        const QString message = dialogs.asked[1].text;
        EXPECT_TRUE(message.contains(QStringLiteral("could not be saved"))) << message.toStdString();
        EXPECT_TRUE(message.contains(c.shows, Qt::CaseInsensitive)) << message.toStdString();
        // The box wraps at blanks only: no word of it may be wider than the screen.
        for (const QString& word : message.split(QLatin1Char(' ')))
            EXPECT_LT(metrics.horizontalAdvance(word), screenWidth) << word.toStdString();
        // The new identifier is taken over only once the file is written; session and menu still
        // show the one from New.
        EXPECT_EQ(window->session().gameId(), id);
        EXPECT_EQ(action(QStringLiteral("mnuID"))->text(), "GameID:  " + shell::ui::FromLatin1(id));
        EXPECT_TRUE(QDir(window->gamesFolder()).entryList({QStringLiteral("*.skr")}, QDir::Files).isEmpty());
        // Clears the path again for the next case.
        QFile::remove(folder.path() + QStringLiteral("/Games"));
    }
}

TEST_F(SekkorFilesTest, AnAttemptEndsWithItsPanelAndOkBringsTheScoreBack)
{
    action(QStringLiteral("mnNew"))->trigger();
    EXPECT_TRUE(window->clock(0)->isActive());
    EXPECT_FALSE(window->clock(1)->isActive());
    // No clockTick follows: the time shown in the panel, 00:01:05, is taken when the attempt ends
    // and not from the last tick.
    advance(65);
    playToTheEnd();
    const int score = window->session().moveCount();
    ASSERT_GT(score, 1);
    shell::ui::GameOverPanel* panel = window->gameOverPanel(0);
    // The game over panel stands in for the attempt panel, so exactly one of the two is visible
    // until OK is pressed.
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(window->attemptPanel(0)->isVisible());
    EXPECT_EQ(text(QStringLiteral("Label5(5)")), QString::number(score));
    EXPECT_EQ(text(QStringLiteral("Label5(4)")), "00:01:05 ");
    EXPECT_EQ(panel->blinkLabel()->objectName(), "Label6(0)");
    EXPECT_TRUE(panel->blinkTimer()->isActive());
    EXPECT_FALSE(window->clock(0)->isActive());

    // About now starts no clock, and the blink goes on.
    action(QStringLiteral("mnuAbout"))->trigger();
    // The attempt is over, so its clock must not start again when the About box closes.
    EXPECT_FALSE(window->clock(0)->isActive());
    EXPECT_FALSE(window->clock(1)->isActive());
    EXPECT_TRUE(panel->blinkTimer()->isActive());

    control<QPushButton>(QStringLiteral("Command3(0)"))->click();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(panel->blinkTimer()->isActive());
    EXPECT_TRUE(window->attemptPanel(0)->isVisible());
}

TEST_F(SekkorFilesTest, AboutBeforeAnyNewStartsNoClock)
{
    action(QStringLiteral("mnuAbout"))->trigger();
    EXPECT_FALSE(window->clock(0)->isActive());
    EXPECT_FALSE(window->clock(1)->isActive());
}

TEST_F(SekkorFilesTest, SwitchingStopsTheOtherClockAndPutsTheBoardBack)
{
    action(QStringLiteral("mnNew"))->trigger();
    const int initial = window->session().game().initialCell();
    clickPoint(initial);
    // After the initial nozzle is taken its targets are marked, so this is the second move.
    clickPoint(firstMarked());
    advance(30);
    window->clockTick(0);
    // For attempt 0, Label5(0) holds the moves and Label5(1) the time. For attempt 1 it is
    // Label5(3) for the moves and Label5(2) for the time.
    EXPECT_EQ(text(QStringLiteral("Label5(0)")), "2");
    EXPECT_EQ(text(QStringLiteral("Label5(1)")), "00:00:30 ");

    QTest::mouseClick(control<QRadioButton>(QStringLiteral("Option1(1)")), Qt::LeftButton);
    EXPECT_FALSE(control<QRadioButton>(QStringLiteral("Option1(0)"))->isChecked());
    EXPECT_FALSE(window->clock(0)->isActive());
    EXPECT_TRUE(window->clock(1)->isActive());
    // The count on the board starts from zero, yet the two moves of attempt 0 stay in its list and
    // on its label, so both attempts can be saved together.
    EXPECT_EQ(window->session().moveCount(), 0);
    EXPECT_TRUE(window->board()->shape3(initial)->isVisible());
    EXPECT_EQ(window->session().game().moves(0).size(), 2u);
    EXPECT_EQ(text(QStringLiteral("Label5(0)")), "2");
    // The second clock counts from the switch: one second later it shows 1 and not 31.
    advance(1);
    window->clockTick(1);
    EXPECT_EQ(text(QStringLiteral("Label5(3)")), "0");
    EXPECT_EQ(text(QStringLiteral("Label5(2)")), "00:00:01 ");
    // Past a day the hours count from 00 again.
    advance(25 * 3600);
    window->clockTick(1);
    EXPECT_EQ(text(QStringLiteral("Label5(2)")), "01:00:01 ");

    // Its own button again changes nothing.
    clickPoint(initial);
    QTest::mouseClick(control<QRadioButton>(QStringLiteral("Option1(1)")), Qt::LeftButton);
    EXPECT_EQ(window->session().moveCount(), 1);
    EXPECT_TRUE(control<QRadioButton>(QStringLiteral("Option1(1)"))->isChecked());

    // Back to Min: its list starts again, Max keeps its move.
    QTest::mouseClick(control<QRadioButton>(QStringLiteral("Option1(0)")), Qt::LeftButton);
    // Selecting an attempt empties that attempt's own list and leaves the other one alone.
    EXPECT_TRUE(window->session().game().moves(0).empty());
    EXPECT_EQ(window->session().game().moves(1).size(), 1u);
}

TEST_F(SekkorFilesTest, SwitchingWithoutAnInitialNozzleOnlyRestartsClockAndList)
{
    // The second item of this menu lets the player pick the initial nozzle, so New leaves the
    // board without one.
    action(QStringLiteral("mnuInit(1)"))->trigger();
    action(QStringLiteral("mnNew"))->trigger();
    QTest::mouseClick(control<QRadioButton>(QStringLiteral("Option1(1)")), Qt::LeftButton);
    EXPECT_TRUE(window->clock(1)->isActive());
    EXPECT_EQ(window->session().game().initialCell(), 0);
    // The switch must not end the wait for the pick or mark anything, as there is no initial
    // nozzle to go back to.
    EXPECT_TRUE(window->session().game().awaitingInitialPick());
    EXPECT_EQ(firstMarked(), 0);
}

TEST_F(SekkorFilesTest, ASavedGameOpensThroughTheChooserAndReplaysToTheSameScore)
{
    action(QStringLiteral("mnNew"))->trigger();
    playToTheEnd();
    const int score = window->session().moveCount();
    control<QPushButton>(QStringLiteral("Command3(0)"))->click();
    dialogs.inputAnswers = {QStringLiteral("kept")};
    action(QStringLiteral("mnSaveAs"))->trigger();
    const auto saved = savedFile(QStringLiteral("kept.skr"));
    ASSERT_TRUE(saved.has_value());

    // Size and prohibited choice are changed on purpose, so that the checks after opening show
    // them restored from the file.
    action(QStringLiteral("mnuProh(1)"))->trigger();
    action(QStringLiteral("mnOp(0)"))->trigger();
    action(QStringLiteral("mnNew"))->trigger();
    openThroughChooser(QStringLiteral("kept"));
    EXPECT_EQ(window->session().boardSize(), 7);
    EXPECT_TRUE(action(QStringLiteral("mnOp(3)"))->isChecked());
    EXPECT_TRUE(action(QStringLiteral("mnuProh(0)"))->isChecked());
    EXPECT_EQ(action(QStringLiteral("mnuID"))->text(), "GameID:  kept");
    ui::ReplayPanel* replay = window->replayPanel(0);
    EXPECT_TRUE(replay->isVisible());
    // Attempt 1 was not played, and a panel is shown only for an attempt with saved moves.
    EXPECT_FALSE(window->replayPanel(1)->isVisible());
    // Before the first step the text begins with a blank, which is gone from position 1 on.
    EXPECT_EQ(replay->text()->text(), QStringLiteral(" 0 of %1").arg(score));
    EXPECT_EQ(replay->slider()->maximum(), score);
    EXPECT_EQ(window->session().moveCount(), 0);
    // Save right after Open: no moves.
    action(QStringLiteral("mnSave"))->trigger();
    EXPECT_NE(savedFile(QStringLiteral("kept.skr")), saved);

    // Setting the value has the same effect as moving the slider, and position 1 takes the first
    // saved move.
    replay->slider()->setValue(1);
    EXPECT_EQ(replay->text()->text(), QStringLiteral("1 of %1").arg(score));
    for (int v = 2; v <= score; ++v)
        replay->slider()->setValue(v);
    EXPECT_EQ(window->session().moveCount(), score);
    EXPECT_TRUE(window->gameOverPanel(0)->isVisible());
    EXPECT_EQ(text(QStringLiteral("Label5(5)")), QString::number(score));
    // What was replayed saves as it was played.
    action(QStringLiteral("mnSave"))->trigger();
    // The replay has filled the list again with the same moves, so Save brings back the first file
    // byte for byte.
    EXPECT_EQ(savedFile(QStringLiteral("kept.skr")), saved);
}

TEST_F(SekkorFilesTest, ADamagedOrMissingFileIsRefusedAndTheGameStays)
{
    action(QStringLiteral("mnNew"))->trigger();
    clickPoint(window->session().game().initialCell());
    const std::string id = window->session().gameId();
    // Chosen without a New after it, so the menu says size 4 while the board is still size 7. This
    // makes it visible if a refused file changes either of them.
    action(QStringLiteral("mnOp(0)"))->trigger();
    const struct {
        const char* what;
        // The first file announces 113 points and stops long before their steps; the second has an
        // eighth line after the head of an empty game.
        const char* bytes;
    } damaged[] = {
        {"short of its step values", "bad\r\n 5 \r\n 113 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n12\r\n"},
        // Six zeros are a game without a board only when nothing follows them.
        {"six zeros and one more line", "bad\r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n"},
    };
    for (const auto& d : damaged) {
        SCOPED_TRACE(d.what);
        // Written before the chooser opens, which has to find the name in its list. The folder
        // exists since New.
        QFile bad(window->gamesFolder() + QStringLiteral("bad.skr"));
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
        bad.write(d.bytes);
        bad.close();
        dialogs.asked.clear();
        openThroughChooser(QStringLiteral("bad"));
        ASSERT_EQ(dialogs.asked.size(), 1u);
        EXPECT_EQ(dialogs.asked[0].kind, "critical");
        EXPECT_TRUE(dialogs.asked[0].text.contains(QStringLiteral("bad.skr")));
        EXPECT_TRUE(dialogs.asked[0].text.contains(QStringLiteral("cannot be opened")));
        EXPECT_EQ(window->session().gameId(), id);
        EXPECT_EQ(window->session().moveCount(), 1);
        // The 323 points of the size 7 board, the one played move, the clock and the menu choice
        // are as they were: a file is checked as a whole before anything in the window changes.
        EXPECT_EQ(window->board()->pointCount(), 323);
        EXPECT_TRUE(window->clock(0)->isActive());
        EXPECT_TRUE(action(QStringLiteral("mnOp(0)"))->isChecked());
    }
    dialogs.asked.clear();

    // A game gone since the chooser listed it.
    window->openNamed(QStringLiteral("gone"));
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_TRUE(dialogs.asked[0].text.contains(QStringLiteral("gone.skr")));
    EXPECT_EQ(window->session().gameId(), id);
    EXPECT_EQ(window->session().moveCount(), 1);
}

// What cannot be a saved game is refused at once, before it is read: a file larger than the
// largest game, a first line longer than an identifier, a FIFO.
TEST_F(SekkorFilesTest, FilesThatCannotBeGamesAreRefusedUnread)
{
    action(QStringLiteral("mnNew"))->trigger();
    const std::string id = window->session().gameId();
    const QString games = window->gamesFolder();
    {
        QFile big(games + QStringLiteral("big.skr"));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        // One byte above the bound. resize() sets the length without any content being written.
        ASSERT_TRUE(big.resize(static_cast<qint64>(MaxSavedGameBytes) + 1));
    }
    // Behind its long first line this is a complete game without a board, so only the length of
    // that line can refuse it.
    ASSERT_TRUE(shell::ui::WriteFileAtomically(games + QStringLiteral("long.skr"),
                                               std::string(10000, 'x') +
                                                   "\r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n"));
    // Opening a FIFO for reading normally waits until somebody opens it for writing. Nobody does
    // here, so the test would hang if the window tried to read it like a plain file.
    ASSERT_EQ(::mkfifo(QFile::encodeName(games + QStringLiteral("fifo.skr")).constData(), 0600), 0);
    struct Case {
        const char* name;
        const char* message;
    };
    // Messages name the file by its folder and name, not by the full path. The FIFO's message
    // gives no reason after "cannot be read", unlike the other two.
    const Case cases[] = {
        {"big", "The saved game \"Games/big.skr\" cannot be opened: it is larger than a saved game can be."},
        {"long",
         "The saved game \"Games/long.skr\" cannot be opened: its first line is longer than a Game ID "
         "can be."},
        {"fifo", "The saved game \"Games/fifo.skr\" cannot be read."},
    };
    for (const Case& c : cases) {
        dialogs.asked.clear();
        window->openNamed(QString::fromLatin1(c.name));
        ASSERT_EQ(dialogs.asked.size(), 1u) << c.name;
        EXPECT_EQ(dialogs.asked[0].text, QString::fromLatin1(c.message));
        EXPECT_EQ(window->session().gameId(), id);
    }
}

} // namespace
} // namespace lattice::test
