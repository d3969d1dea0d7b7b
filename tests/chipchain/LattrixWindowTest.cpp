/*
 * Drives a whole window through its menu actions, mouse events on the board box and clock ticks,
 * and reads the results from the status strip, the scene, the game over panel and Parms.dat. The
 * fixture gives each test a new window and a folder of its own, so settings have to be written
 * before New is triggered. Time stands still until a test changes now. Some tests set the board's
 * state directly to reach a late position in few steps.
 */
#include "LattrixWindowFixture.h"

#include "shell/ui/GameOverPanel.h"
#include "shell/ui/ScreenFit.h"
#include "support/ScreenReach.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsScene>
#include <QMenuBar>
#include <QScrollBar>
#include <QTimer>

namespace chipchain::test {
namespace {

using LattrixWindow = LattrixWindowTest;

TEST_F(LattrixWindow, StartsWithItsMenusAndWritesZerosWhenClosedUnbuilt)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Orlixa. JW-Lattrix. Version 2.3."));
    for (const char* name : {"mnuNew", "mnuOpen", "mnuSave(0)", "mnuSave(1)", "mnuExit", "mnuOpt", "mnuRules",
                             "mnuAbout", "MnuGameID"})
        EXPECT_TRUE(action(name)->isEnabled()) << name;
    // These entries are filler and not commands: mnuB1 shows a row of equals signs and mnuEmpty1
    // is 45 blanks.
    for (const char* name : {"mnuB1", "mnuB2", "mnuEmpty1"})
        EXPECT_FALSE(action(name)->isEnabled()) << name;
    EXPECT_EQ(action("mnuB1")->text(), QStringLiteral("==========="));
    EXPECT_EQ(action("mnuEmpty1")->text(), QString(45, QLatin1Char(' ')));
    EXPECT_EQ(action("MnuGameID")->text(), QStringLiteral("Game ID:"));
    EXPECT_FALSE(window->statusStrip()->scrollBar()->isEnabled());
    EXPECT_FALSE(window->findChild<QWidget*>(QStringLiteral("ucLattrix1"))->isVisible());
    EXPECT_FALSE(window->findChild<QWidget*>(QStringLiteral("Picture1a"))->isVisible());

    action("mnuExit")->trigger();
    const std::optional<std::string> parms = fileText("Parms.dat");
    ASSERT_TRUE(parms);
    // A zero is written with a blank in the sign's place, so four lines of 5 characters fill the
    // first 20; the negative number after them begins with its minus and takes 14.
    EXPECT_EQ(parms->substr(0, 20), " 0 \r\n 0 \r\n 0 \r\n 0 \r\n");
    EXPECT_EQ(parms->substr(20, 14), "-2147483633 \r\n");
}

TEST_F(LattrixWindow, NewTakesTheSettingsFileAndAChipDragsUnderTheRule)
{
    writeFile("Parms.dat", " 10 \r\n 30 \r\n 4 \r\n 3 \r\n 0 \r\n 255 \r\n");
    action("mnuNew")->trigger();
    // The file gives chips before colours, 4 then 3, whereas GameParameters holds the colours
    // first.
    EXPECT_EQ(board().built(), (GameParameters{10, 30, 3, 4}));
    EXPECT_EQ(status(0), QStringLiteral("Rows: 10"));
    EXPECT_EQ(status(3), QStringLiteral("Chips: 4"));
    EXPECT_EQ(window->boardView()->cellCount(), 300);
    EXPECT_EQ(window->boardBox().width, 7540);
    EXPECT_EQ(window->colors()[1], 255);
    EXPECT_EQ(window->colors()[0], SystemButtonFace); // line 5 is not the board's
    EXPECT_TRUE(action("MnuGameID")->text().startsWith(QStringLiteral("Game ID: ")));
    EXPECT_FALSE(fileText("Parms.dat")->starts_with(" 10 \r\n 30 \r\n 4 \r\n 3 \r\n-2147483633"));

    // Chip 1 at (8, 14) steps down beside chip 2 onto whatever colour the cell has.
    ASSERT_TRUE(board().view(board().index(8, 14)).circle);
    press(8, 14);
    QTest::mouseMove(window->boardView()->viewport(), cellPoint(9, 13));
    release(9, 13);
    EXPECT_EQ(board().Steps, 1);
    EXPECT_EQ(status(4), QStringLiteral("Steps: 1"));
    EXPECT_TRUE(window->boardView()->circle(board().index(9, 13))->isVisible());
    EXPECT_FALSE(window->boardView()->circle(board().index(8, 14))->isVisible());
    EXPECT_TRUE(window->clock()->isActive());

    // Ctrl+press takes a chip off and puts it back with the lowest free number.
    press(9, 13, Qt::ControlModifier);
    release(9, 13, Qt::ControlModifier);
    EXPECT_FALSE(window->boardView()->circle(board().index(9, 13))->isVisible());
    // Chip 1 was taken off at (9, 13), so 1 is the lowest free number. No release follows, since
    // one with a chip in the top row ends the game.
    press(0, 0, Qt::ControlModifier);
    EXPECT_EQ(board().view(0).caption, 1);
}

TEST_F(LattrixWindow, AChipInTheTopRowEndsTheGameWithStepsAndTime)
{
    action("mnuNew")->trigger();
    window->startClock();
    // The window takes the time from now, so 307 seconds pass at once: 5 * 60 + 7.
    now = shell::DateTime::FromSeconds(now.seconds() + 307);
    window->clockTick();
    EXPECT_EQ(status(5), QStringLiteral("Time: 00:05:07"));
    board().Steps = 42;
    const Cell chip1 = board().cellOf(board().ChipStart[1]);
    // Taking chip 1 off frees it for the top row; this release, with no chip up there yet, must
    // leave the panel hidden.
    press(chip1.row, chip1.col, Qt::ControlModifier);
    release(chip1.row, chip1.col, Qt::ControlModifier);
    EXPECT_FALSE(window->gameOverPanel()->isVisible());
    press(0, 3, Qt::ControlModifier);
    release(0, 3, Qt::ControlModifier);
    shell::ui::GameOverPanel* panel = window->gameOverPanel();
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->line(0)->text(), QStringLiteral("Score (Steps): 42"));
    EXPECT_EQ(panel->line(1)->text(), QStringLiteral("Time: 00:05:07"));
    EXPECT_FALSE(window->clock()->isActive());
    EXPECT_FALSE(window->boardView()->isEnabled());
    EXPECT_TRUE(panel->blinkTimer()->isActive());
    // Vertically centred on the board box.
    EXPECT_EQ(panel->geometry().center().y(), window->boardView()->geometry().center().y());

    // New leaves the panel up until its OK.
    action("mnuNew")->trigger();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(window->boardView()->isEnabled());
}

TEST_F(LattrixWindow, DuringAReplayTheGameOverLeavesTheClockRunning)
{
    action("mnuNew")->trigger();
    // The enabled scroll bar is what marks a replay here; without it the game over would stop the
    // clock and disable the board, as in the test above.
    window->statusStrip()->scrollBar()->setEnabled(true);
    window->startClock();
    board().Pic1MDown2(10, 4); // chip 1 off the start arch
    board().Pic1MDown2(0, 5);
    // The calls above change the board without involving the window; its release handler is what
    // finds the chip in the top row.
    window->Pic1MUp1(0, 0);
    EXPECT_TRUE(window->gameOverPanel()->isVisible());
    EXPECT_TRUE(window->clock()->isActive());
    EXPECT_TRUE(window->boardView()->isEnabled());
}

TEST_F(LattrixWindow, ASmallerBoardLeavesNoCellOfTheLargerOne)
{
    window->setParams({30, 30, 10, 10});
    action("mnuNew")->trigger();
    window->setParams({10, 10, 4, 4});
    action("mnuNew")->trigger();
    ui::BoardView* view = window->boardView();
    EXPECT_EQ(view->cellCount(), 100);
    int shown = 0;
    // Items of the 900-cell board may remain in the scene if they are hidden, so just the visible
    // ones are counted.
    for (QGraphicsItem* item : view->scene()->items())
        shown += item->isVisible();
    EXPECT_EQ(shown, 100 + 2 * 4); // the squares, and circle and number of each chip
    EXPECT_EQ(view->square(99)->rect().width(), 750);
}

TEST_F(LattrixWindow, TheClockCountsTheHoursWithinADay)
{
    action("mnuNew")->trigger();
    window->startClock();
    // 90001 seconds less a full day of 86400 leave 3601, shown as 01:00:01.
    now = shell::DateTime::FromSeconds(now.seconds() + 25 * 3600 + 1);
    window->clockTick();
    EXPECT_EQ(status(5), QStringLiteral("Time: 01:00:01"));
}

// The window is centred on the screen at start-up and again by New: on a screen lower than the
// window its title and menu bar stay on the screen, and its status strip in reach.
TEST_F(LattrixWindow, OnAScreenLowerThanTheWindowItsMenusAndStatusStripStayInReach)
{
    const QRect screen(0, 0, 640, 480);
    // Has to be in force before startWindow, because the window is centred as it starts; the one
    // from SetUp was placed without it.
    const shell::ui::ScopedScreenArea small(screen);
    startWindow();
    // Makes sure that the window really is too tall for 480 pixels; with one that fits, the checks
    // below would prove nothing.
    ASSERT_GT(window->statusStrip()->mapTo(window.get(), QPoint(0, window->statusStrip()->height())).y() +
                  window->menuBar()->height(),
              screen.height());
    // The empty name checks the window as it started, the second pass after New has centred it
    // again.
    for (const char* command : {"", "mnuNew"}) {
        if (*command)
            action(command)->trigger();
        EXPECT_TRUE(screen.contains(window->frameGeometry())) << command;
        EXPECT_TRUE(test_support::ReachedOnScreen(window.get(), window->menuBar())) << command;
        EXPECT_TRUE(test_support::ReachedOnScreen(window.get(), window->statusStrip())) << command;
    }
}

} // namespace
} // namespace chipchain::test
