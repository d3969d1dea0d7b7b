/*
 * Works the number-line window as a player would, through menu actions and mouse clicks, and reads
 * back its labels, circles, timers, panels and data files. The Sorvane variant comes first and the
 * FreeSorvane one last, both on the shared fixture. Boards mostly come from New with the fixture's
 * single fraction, which deals the identity board; as that board is already at its minimum, a test
 * that needs the game to go on changes a cell first. Timer ticks are called by hand, so no test
 * waits for real time to pass.
 */
#include "WindowFixture.h"

#include "numberline/ui/OpenPanel.h"
#include "numberline/ui/SavePanel.h"
#include "numberline/ui/StoreCommands.h"
#include "shell/model/GameId.h"
#include "shell/model/Text.h"
#include "shell/ui/EditListPanel.h"
#include "shell/ui/GameOverPanel.h"
#include "shell/ui/HelpFile.h"
#include "shell/ui/HelpWindows.h"
#include "shell/ui/Twips.h"
#include "support/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QGraphicsLineItem>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <sys/stat.h>

namespace numberline::test {
namespace {

using SorvaneWindow = WindowTest;

class FreeSorvaneWindow : public WindowTest {
protected:
    FreeSorvaneWindow()
        : WindowTest(Variant::FreeSorvane)
    {
    }
};

// Puts order, wording and state of a menu into one list for a single comparison. A disabled item
// gets a suffix, so a disabled "&Save" reads "&Save (grey)".
QStringList Captions(QMenu* menu)
{
    QStringList list;
    for (QAction* item : menu->actions())
        list << item->text() + (item->isEnabled() ? QString() : QStringLiteral(" (grey)"));
    return list;
}

TEST_F(SorvaneWindow, StartsWithItsMenusAndNoGame)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Orlixa. QV-Sorvane. Version 2.3"));
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(window->centralWidget()->size(), QSize(407, 446));
    EXPECT_EQ(Captions(find<QMenu>(QStringLiteral("mnuGame"))),
              (QStringList{"&New Game", "&Open Game", "----------- (grey)", "&Save (grey)", "Save &As (grey)",
                           "Edit Game List", "----------- (grey)", "&Exit"}));
    EXPECT_EQ(Captions(find<QMenu>(QStringLiteral("mnuHelp"))), (QStringList{"Game Rules", "About"}));
    const QList<QAction*> bar = window->menuBar()->actions();
    ASSERT_EQ(bar.size(), 4);
    EXPECT_EQ(bar[0]->text(), QStringLiteral("&Game"));
    EXPECT_EQ(bar[1]->text(), QStringLiteral("&Help"));
    // Ten blanks form an entry of their own, which keeps a gap between Help and the identifier.
    EXPECT_EQ(bar[2]->text(), QString(10, QLatin1Char(' ')));
    EXPECT_EQ(bar[3]->text(), QStringLiteral("Game ID:"));
    EXPECT_TRUE(bar[2]->isEnabled());
    EXPECT_TRUE(bar[3]->isEnabled());
    EXPECT_EQ(text("Label5"), QStringLiteral(" 0:00:00"));
    EXPECT_EQ(text("Label4(3)"), QStringLiteral("0"));
    EXPECT_TRUE(find(QStringLiteral("ucSorvane1"))->isHidden());
    EXPECT_TRUE(find(QStringLiteral("Picture4"))->isHidden());
    EXPECT_FALSE(find(QStringLiteral("Frame3"))->isEnabled());
    EXPECT_FALSE(find(QStringLiteral("Picture1"))->isEnabled());
    EXPECT_FALSE(find(QStringLiteral("Picture2"))->isEnabled());
    // The window may be sized; nothing on it moves.
    window->resize(600, 700);
    EXPECT_EQ(find(QStringLiteral("Frame3"))->geometry(), shell::ui::TwipRect(30, 30, 6045, 5955));

    // Clicks on the frame and the strips do nothing.
    clickLabel(0);
    clickWidget("Label2(1)");
    EXPECT_EQ(game().SelectState, 0);
    EXPECT_TRUE(game().board.cells[5].shown);
    EXPECT_FALSE(view()->circle(0)->isVisible());
}

TEST_F(SorvaneWindow, ReadsTheNumberOfStoredGames)
{
    struct Case {
        const char* bytes;
        int count;
    };
    // The count is read when the window starts, hence the restart after each write. Blanks around
    // the number are ignored; a negative number, text that is no number and an empty file all
    // count as 0.
    for (const Case& c : {Case{" 3 \r\n", 3}, Case{"-2 \r\n", 0}, Case{"x\r\n", 0}, Case{"", 0}}) {
        writeFile("QG.inf", c.bytes);
        startWindow();
        EXPECT_EQ(window->store()->gameCount(), c.count) << c.bytes;
    }
    // No file at all must give the same count as an empty one.
    QFile::remove(path("QG.inf"));
    startWindow();
    EXPECT_EQ(window->store()->gameCount(), 0);
}

TEST_F(SorvaneWindow, NewGameShowsAFullBoardAndItsIdentifier)
{
    // The window's services hold a pointer to this member, so the new fractions reach the running
    // window without a restart. They keep the checks below from resting on the identity deal
    // alone.
    random = shell::FixedRandom({0.13, 0.98, 0.42, 0.999, 0.61, 0.05, 0.5});
    action("mnuNew_Open(0)")->trigger();
    int circles = 0, lines = 0;
    // A cell counts only if its circle and label both show and its marker does not, so a total of
    // 100 means that every cell is complete.
    for (int i = 0; i < 100; ++i)
        circles += view()->circle(i)->isVisible() && view()->label(i)->isVisible() &&
                   !view()->marker(i)->isVisible();
    // Lines are numbered from 1 within each of the four directions, while circles are numbered
    // from 0.
    for (int a = 0; a < 4; ++a)
        for (int item = 1; item <= 100; ++item)
            lines += view()->line(a, item)->isVisible();
    EXPECT_EQ(circles, 100);
    // One line for each pair of neighbours on the ten by ten board: 90 along the rows, 90 along
    // the columns and 81 for each of the two diagonals, 342 in all.
    EXPECT_EQ(lines, 342);
    EXPECT_EQ(action("mnuID")->text(),
              QStringLiteral("Game ID: ") + shell::ui::FromLatin1(shell::PadRight(shell::DateCode(now), 16)));
    // "Game ID: " takes 9 characters and the padded identifier 16, whatever the length of the date
    // code.
    EXPECT_EQ(action("mnuID")->text().size(), 9 + 16);
    EXPECT_TRUE(action("mnuSave(0)")->isEnabled());
    EXPECT_TRUE(action("mnuSave(1)")->isEnabled());
    EXPECT_TRUE(find(QStringLiteral("Frame3"))->isEnabled());
    EXPECT_TRUE(find(QStringLiteral("Picture1"))->isEnabled());
    EXPECT_FALSE(text("Label2(0)").isEmpty());
    EXPECT_TRUE(window->clockTimer()->isActive());
    EXPECT_EQ(window->clockTimer()->interval(), 500);
    // The labels are drawn as the cells lie, centred on their circles once scored.
    for (const int i : {0, 37, 99}) {
        const Cell& cell = game().board.cells[static_cast<std::size_t>(i)];
        EXPECT_EQ(view()->circle(i)->rect().width(), cell.circle.width);
        EXPECT_EQ(view()->label(i)->boundingRect().center(), view()->circle(i)->rect().center());
        EXPECT_EQ(view()->label(i)->caption(), QString::number(cell.number));
    }
    // The result may be empty, so it is asserted before it is dereferenced. The expected text is
    // made from the game's present counts, so the dump has to belong to the board just dealt.
    const auto dump = test_support::FileBytes(path("qwe.txt"));
    ASSERT_TRUE(dump);
    EXPECT_EQ(*dump, FormatPartnerCounts(game().PartnerCount));
}

// An unreadable fixture gives the text "missing", so it cannot match a dump that is absent too: an
// empty optional never equals a string.
std::string Fixture(const char* name)
{
    return test_support::FileBytes(QStringLiteral(FIXTURES_DIR "/") + QLatin1String(name))
        .value_or("missing");
}

TEST_F(SorvaneWindow, WritesThePartnerCountsOfEveryBoard)
{
    action("mnuNew_Open(0)")->trigger();
    EXPECT_EQ(test_support::FileBytes(path("qwe.txt")), Fixture("qwe-identity.txt"));
    // A dump that cannot be written is no matter for the game.
    QFile::remove(path("qwe.txt"));
    // A folder of that name makes opening the file for writing fail. The file has to be removed
    // first, since mkdir fails while the name is taken.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("qwe.txt")));
    action("mnuNew_Open(0)")->trigger();
    EXPECT_TRUE(view()->circle(50)->isVisible());
    EXPECT_EQ(text("Label2(0)"), QStringLiteral("0"));
}

TEST_F(SorvaneWindow, NewWhileACircleBlinksLeavesNothingSelected)
{
    action("mnuNew_Open(0)")->trigger();
    clickLabel(0);
    EXPECT_TRUE(window->blinkTimer()->isActive());
    // The first tick after a selection hides the label. New is then asked for in the dark half of
    // the blink, where a label could stay hidden on the next board.
    window->blinkTick();
    EXPECT_FALSE(view()->label(0)->isVisible());
    action("mnuNew_Open(0)")->trigger();
    EXPECT_FALSE(window->blinkTimer()->isActive());
    EXPECT_TRUE(view()->label(0)->isVisible());
    EXPECT_EQ(game().SelectState, 0);
    EXPECT_EQ(text("Label5"), QStringLiteral(" 0:00:00"));
}

TEST_F(SorvaneWindow, MoveByTwoLabelClicksEndsTheGameAtTheMinimum)
{
    action("mnuNew_Open(0)")->trigger();
    auto* panel = window->gameOverPanel();
    clickLabel(0);
    // The window asks the fixture for the time through a lambda, so changing the member moves its
    // clock. The click before this started the clock at 14:37:05, and 15:39:08 is 1:02:03 later.
    // With the two lines the other way round, no time would have passed.
    now = shell::DateTime::FromParts(2005, 2, 19, 15, 39, 8);
    window->clockTick();
    EXPECT_EQ(text("Label5"), QStringLiteral(" 1:02:03"));
    clickLabel(10); // the other 1 of colour 1 below it
    // Cells 0 and 10 hold the same number and colour, so trading them leaves the score at 0. It
    // still counts as one step, and the game ends with it.
    EXPECT_EQ(text("Label4(1)"), QStringLiteral("1"));
    EXPECT_EQ(text("Label4(0)"), QStringLiteral("1"));
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->geometry(), shell::ui::TwipRect(990, 3240, 4695, 2445));
    EXPECT_EQ(text("Label8(0)"), QStringLiteral("Score:    0"));
    EXPECT_EQ(text("Label8(1)"), QStringLiteral("Steps:    1"));
    EXPECT_EQ(text("Label8(2)"), QStringLiteral("Time:    1:02:03"));
    EXPECT_FALSE(window->clockTimer()->isActive());
    EXPECT_TRUE(panel->blinkTimer()->isActive());
    QTest::mouseClick(panel->okButton(), Qt::LeftButton);
    EXPECT_FALSE(panel->isVisible());
    // Still playable: a filter at the minimum shows the panel again.
    clickWidget("Label4(2)");
    EXPECT_TRUE(panel->isVisible());
    // The next board does not start under the last game's panel.
    action("mnuNew_Open(0)")->trigger();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(panel->blinkTimer()->isActive());
}

TEST_F(SorvaneWindow, FilterShowsOneColourWithMarkersForTheOthers)
{
    action("mnuNew_Open(0)")->trigger();
    // The identity deal gives each colour two rows, so the colour of cell i is i / 20 + 1: cell 45
    // has colour 3 and stays, cell 5 has colour 1 and turns into a marker.
    clickWidget("Label2(3)");
    EXPECT_TRUE(view()->circle(45)->isVisible()); // row 4: colour 3
    EXPECT_FALSE(view()->circle(5)->isVisible());
    EXPECT_FALSE(view()->label(5)->isVisible());
    EXPECT_TRUE(view()->marker(5)->isVisible());
    EXPECT_FALSE(view()->marker(45)->isVisible());
    clickLabel(45, Qt::RightButton); // toggles the other colours back
    EXPECT_TRUE(view()->circle(5)->isVisible());
    clickWidget("Label4(0)");
    EXPECT_TRUE(view()->label(45)->isVisible());
    EXPECT_EQ(view()->label(46)->toolTip(), QStringLiteral("7  -3"));
}

// The lowest row inside a strip label's border that its text reaches, from the label's top.
int LowestTextRow(QLabel* label)
{
    const QImage image = label->grab().toImage();
    const QRgb back = label->palette().color(QPalette::Window).rgb();
    // Scans upwards from the row above the bottom border and leaves out the border columns too, so
    // the first pixel that differs from the background belongs to the text. The scan ends at row
    // 1, which leaves 0 free to mean that no text was found.
    for (int y = image.height() - 2; y > 0; --y)
        for (int x = 1; x < image.width() - 1; ++x)
            if (image.pixel(x, y) != back)
                return y;
    return 0;
}

TEST_F(SorvaneWindow, StripNumbersShowWhole)
{
    // The strips show digits only once a board is dealt.
    action("mnuNew_Open(0)")->trigger();
    // Digits stand on the baseline: their last row lies above the label's bottom border.
    for (const char* name : {"Label2(0)", "Label4(0)"}) {
        auto* label = find<QLabel>(QLatin1String(name));
        const int lowest = LowestTextRow(label);
        // Without this check a blank label would pass the next one, as its lowest row is 0.
        EXPECT_GT(lowest, 0) << name;
        // height - 2 is the last row inside the border, where the scan begins; text found there
        // would touch the border.
        EXPECT_LT(lowest, label->height() - 2) << name;
    }
}

TEST_F(SorvaneWindow, OpenWithoutAStoredGameLeavesNoGame)
{
    action("mnuNew_Open(0)")->trigger();
    // Open takes the dealt board away at once, and cancelling does not bring it back. With nothing
    // stored, Command3(0) stays disabled and Command3(1) is the only way on.
    action("mnuNew_Open(1)")->trigger();
    EXPECT_TRUE(find(QStringLiteral("Frame2"))->isVisible());
    EXPECT_FALSE(find(QStringLiteral("Command3(0)"))->isEnabled());
    clickWidget("Command3(1)");
    EXPECT_TRUE(find(QStringLiteral("Frame2"))->isHidden());
    EXPECT_TRUE(find(QStringLiteral("Frame3"))->isHidden());
    EXPECT_FALSE(find(QStringLiteral("Picture1"))->isEnabled());
    EXPECT_FALSE(action("mnuSave(0)")->isEnabled());
    // A click on a strip after the cancel must not put the game back in play.
    clickWidget("Label2(0)");
    EXPECT_FALSE(game().inPlay);
}

TEST_F(SorvaneWindow, StripsTakeNoClicksWhileTheOpenPanelWaits)
{
    action("mnuNew_Open(0)")->trigger();
    clickLabel(0); // starts the clock
    action("mnuNew_Open(1)")->trigger();
    // No board is dealt yet: a filter would score the circles of none and start the clock again.
    EXPECT_FALSE(find(QStringLiteral("Picture1"))->isEnabled());
    clickWidget("Label2(1)");
    EXPECT_TRUE(text("Label2(1)").isEmpty());
    EXPECT_FALSE(window->clockTimer()->isActive());
    // Cancelling must leave the clock stopped and its label at zero, although the click on cell 0
    // had set it going.
    clickWidget("Command3(1)");
    EXPECT_FALSE(window->clockTimer()->isActive());
    EXPECT_EQ(text("Label5"), QStringLiteral(" 0:00:00"));
}

TEST_F(SorvaneWindow, HelpMenuAndF1ShowTheirWindows)
{
    writeFile("RulesQVS.txt", "&#010000#&Rule one,Rule two\r\n");
    writeFile("Rules1.hlp", "The long rules.\r\n");
    action("mnuRules")->trigger();
    // Asking again while the viewer is open must still leave a viewer with the right title.
    action("mnuRules")->trigger();
    ASSERT_NE(window->helpWindows()->rulesViewer(), nullptr);
    EXPECT_EQ(window->helpWindows()->rulesViewer()->windowTitle(),
              QStringLiteral("Orlixa. QV-Sorvane. Help: Game Rules."));
    action("mnuAbout")->trigger();
    ASSERT_NE(window->helpWindows()->aboutBox(), nullptr);
    QTest::keyClick(window.get(), Qt::Key_F1);
    QPlainTextEdit* help = window->helpFile()->window();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->windowTitle(), QStringLiteral("Rules1.hlp"));
    EXPECT_TRUE(help->isReadOnly());
    // The line end of the file, CR LF, comes back from the text widget as a single newline.
    EXPECT_EQ(help->toPlainText(), QStringLiteral("The long rules.\n"));
    help->close();
}

// Missing, larger than any help text (never written to the disk) or a FIFO: a line saying so, at
// once.
TEST_F(SorvaneWindow, AHelpFileThatCannotBeShownGivesALineSayingSo)
{
    const QString file = path("Rules1.hlp");
    // Each entry prepares the same path, which the loop clears beforehand; the empty one therefore
    // leaves the file missing.
    const std::function<void()> cases[] = {
        [] {},
        [&] {
            QFile big(file);
            ASSERT_TRUE(big.open(QIODevice::WriteOnly));
            // One byte over the limit is enough to be refused. Resizing sets the length without
            // writing any contents.
            ASSERT_TRUE(big.resize(static_cast<qint64>(shell::ui::HelpFile::MaxBytes) + 1));
        },
        [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0); },
    };
    for (const auto& make : cases) {
        QFile::remove(file);
        make();
        // For the FIFO this call must not open the file and wait: a blocking open for reading
        // lasts until a writer appears, and none ever does, so the test would hang.
        window->helpFile()->showContents();
        ASSERT_NE(window->helpFile()->window(), nullptr);
        EXPECT_TRUE(window->helpFile()->window()->toPlainText().contains(QStringLiteral("cannot be read")));
        window->helpFile()->window()->close();
        // Closing only queues the deletion of the window. Sending the deferred delete events by
        // hand completes it, so each case starts without the window of the one before.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(window->helpFile()->window(), nullptr);
    }
}

TEST_F(SorvaneWindow, WhileAPanelWaitsTheStoreCommandsOnlyBringItToTheFront)
{
    action("mnuNew_Open(0)")->trigger();
    action("mnuNew_Open(1)")->trigger();
    QWidget* panel = find(QStringLiteral("Frame2"));
    QWidget* client = find(QStringLiteral("Client"));
    // Owned by the client as its parent, so it needs no deletion here.
    auto* other = new QWidget(client);
    for (const char* command : {"mnuNew_Open(0)", "mnuSave(0)", "mnuEdit"}) {
        other->show();
        other->raise(); // now above the panel
        action(command)->trigger();
        // raise() moves a widget to the end of its parent's list of children, so the last child is
        // the one in front.
        EXPECT_EQ(client->children().last(), panel) << command;
        EXPECT_TRUE(panel->isVisible()) << command;
        EXPECT_TRUE(find(QStringLiteral("Frame3"))->isHidden()) << command; // no new board
    }
    // The save and edit commands must not have opened panels of their own behind the waiting one.
    EXPECT_TRUE(find(QStringLiteral("Frame1"))->isHidden());
    EXPECT_TRUE(find(QStringLiteral("Frame4"))->isHidden());
    // Once the wait is over, the same New command deals a board again.
    clickWidget("Command3(1)");
    action("mnuNew_Open(0)")->trigger();
    EXPECT_TRUE(find(QStringLiteral("Frame3"))->isVisible());
}

TEST_F(SorvaneWindow, ClosingEndsEveryPanelWait)
{
    // Each command's panel, with the flag it waits on and the value closing gives it.
    struct Case {
        const char* command;
        // Lambdas without captures convert to a plain function pointer, which lets each case read
        // the flag of a different panel.
        int (*flag)(const ui::StoreCommands&);
        int closed;
    };
    for (const Case& c :
         {Case{"mnuSave(0)", [](const ui::StoreCommands& s) { return s.savePanel()->saveWait(); }, -1},
          Case{"mnuNew_Open(1)", [](const ui::StoreCommands& s) { return s.openPanel()->openWait(); }, 2},
          Case{"mnuEdit", [](const ui::StoreCommands& s) { return s.editPanel()->editWait(); }, 0}}) {
        // The previous case closed its window, so each one begins with a new window.
        startWindow();
        action("mnuNew_Open(0)")->trigger();
        action(c.command)->trigger();
        // The command returns while its panel is still waiting, so the flag can be read straight
        // away; 1 means waiting for all three panels.
        EXPECT_EQ(c.flag(*window->store()), 1) << c.command;
        action("mnuExit")->trigger();
        EXPECT_FALSE(window->isVisible()) << c.command;
        EXPECT_EQ(c.flag(*window->store()), c.closed) << c.command;
    }
    // None of the three exits may leave HS.pos in the data folder.
    EXPECT_FALSE(QFile::exists(path("HS.pos")));
}

TEST_F(FreeSorvaneWindow, HasFourColumnsAndWhiteFreeCells)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Orlixa. QV-Free_Sorvane. V 2.2."));
    EXPECT_EQ(window->centralWidget()->size(), QSize(406, 464));
    EXPECT_EQ(text("Label5"), QStringLiteral("00:00:00"));
    EXPECT_FALSE(find(QStringLiteral("Label2(5)"))->isEnabled());
    EXPECT_TRUE(text("Label4(5)").isEmpty());
    EXPECT_EQ(find(QStringLiteral("Label2(4)"))->geometry(), shell::ui::TwipRect(3750, 0, 795, 315));
    // This variant has no such widget at all, whereas the Sorvane window has one that starts
    // hidden.
    EXPECT_EQ(find(QStringLiteral("ucSorvane1")), nullptr);
    action("mnuNew_Open(0)")->trigger();
    // Before the first game the label reads 00:00:00; New changes it to the form with a leading
    // blank. The clock itself stays stopped.
    EXPECT_EQ(text("Label5"), QStringLiteral(" 0:00:00"));
    EXPECT_FALSE(window->clockTimer()->isActive());
    EXPECT_EQ(window->clockTimer()->interval(), 1000);
    // The last two rows, cells 80 to 99, are the free cells: white, without a number and with a
    // tag divisible by 5.
    for (int i = 80; i < 100; ++i) {
        EXPECT_EQ(view()->circle(i)->brush().color(), QColor(255, 255, 255));
        EXPECT_TRUE(view()->label(i)->caption().isEmpty());
        EXPECT_EQ(game().board.cells[static_cast<std::size_t>(i)].tag() % 5, 0);
    }
    EXPECT_EQ(window->gameOverPanel()->geometry(), shell::ui::TwipRect(900, 3210, 4695, 2445));
}

TEST_F(FreeSorvaneWindow, WritesThePartnerCountsOfEveryBoard)
{
    action("mnuNew_Open(0)")->trigger();
    // The same fixture as for the Sorvane window, so both variants have to write identical counts
    // for the identity deal.
    EXPECT_EQ(test_support::FileBytes(path("qwe.txt")), Fixture("qwe-identity.txt"));
}

TEST_F(FreeSorvaneWindow, TradeWithAFreeCellStartsTheClock)
{
    action("mnuNew_Open(0)")->trigger();
    // Cell 15 is dealt a 6. Writing to the board goes past the game's own moves, so FirstScoring
    // has to follow for the scores to match the cells.
    game().board.cells[15].number = 2; // above the minimum
    game().FirstScoring();
    clickLabel(17);
    // Here a tick blanks the caption of the selected cell, where the Sorvane window hides the
    // label.
    window->blinkTick();
    EXPECT_TRUE(view()->label(17)->caption().isEmpty());
    clickLabel(80);
    // The trade carries both number and colour to the free cell: the 8 from cell 17 now stands at
    // cell 80 in red, and colour 1 has one step.
    EXPECT_EQ(view()->circle(80)->brush().color(), QColor(255, 0, 0));
    EXPECT_EQ(view()->label(80)->caption(), QStringLiteral("8"));
    EXPECT_EQ(text("Label4(1)"), QStringLiteral("1"));
    EXPECT_TRUE(window->clockTimer()->isActive());
}

} // namespace
} // namespace numberline::test
