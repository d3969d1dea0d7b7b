#include "SekkorWindowFixture.h"

#include "lattice/ui/AttemptPanel.h"
#include "lattice/ui/LabelItem.h"
#include "shell/ui/Files.h"
#include "shell/ui/HelpWindows.h"
#include "shell/ui/ScreenFit.h"
#include "shell/ui/Twips.h"
#include "support/FileBytes.h"
#include "support/ScreenReach.h"

#include <QGraphicsEllipseItem>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRadioButton>

namespace lattice::test {
namespace {

// What one menu entry must look like at start-up. The name is the action's object name, and the
// caption is compared character for character, including ampersands and trailing blanks.
struct MenuRow {
    const char* name;
    const char* caption;
    bool enabled;
    bool checked;
};

TEST_F(SekkorWindowTest, StartUpMenusAndWindow)
{
    EXPECT_EQ(window->windowTitle(), "Sekkor. Version 1.2");
    EXPECT_EQ(window->objectName(), "frmSekkor");
    // In each group of choices the checked entry is also the disabled one, so the current choice
    // cannot be triggered again. The separator lines are entries with captions of their own and
    // are not all disabled: mnuBlnk4 and mnuBlnkA are enabled.
    const std::vector<MenuRow> rows = {
        {"mnPlay", "&Game", true, false},
        {"mnNew", "&New", true, false},
        {"mnOpen", "&Open", true, false},
        {"mnBlnk1", "=================", false, false},
        {"mnSave", "&Save", true, false},
        {"mnSaveAs", "Save &As", true, false},
        {"mnBlnk2", "=================", false, false},
        {"mnExit", "E&xit", true, false},
        {"mnTools", "&Tools", true, false},
        {"mnDesk", "Si&ze", true, false},
        {"mnOp(0)", "&4", true, false},
        {"mnOp(3)", "&7", false, true},
        {"mnOp(5)", "&9", true, false},
        {"mnuBlnk0", "=============", false, false},
        {"mnuOrig", "Original Position", true, false},
        {"mnuBlnk1", "=============", false, false},
        {"mnuProh(0)", "Prohibited Nozzles", false, true},
        {"mnuProh(1)", "No Prohibited Nozzles", true, false},
        {"mnublnk2", "=============", false, false},
        {"mnuInit(0)", "Random Initial ChessPiece ", false, true},
        {"mnuInit(1)", "Wished Initial ChessPiece ", true, false},
        {"mnuBlnk3", "=============", false, false},
        {"mnuCPColor(0)", "One ChessPieces Color", false, true},
        {"mnuCPColor(1)", "Different ChessPieces Color", true, false},
        {"mnuBlnk4", "=============", true, false},
        {"mnGrid", "&Grid", true, false},
        {"mnuHelp", "&Help", true, false},
        {"mnuRules", "Game Rules", true, false},
        {"mnuAbout", "About", true, false},
        {"mnuBlnkA", "                        ", true, false},
        {"mnuID", "GameID:", true, false},
    };
    for (const MenuRow& row : rows) {
        QAction* item = action(QLatin1String(row.name));
        // action() only records a failure for an unknown name and returns null, so the test has to
        // stop here before the pointer is used.
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text(), QLatin1String(row.caption)) << row.name;
        EXPECT_EQ(item->isEnabled(), row.enabled) << row.name;
        EXPECT_EQ(item->isChecked(), row.checked) << row.name;
    }
    EXPECT_FALSE(window->session().hasBoard());
    EXPECT_TRUE(control<QRadioButton>(QStringLiteral("Option1(0)"))->isChecked());
    EXPECT_FALSE(control<QRadioButton>(QStringLiteral("Option1(1)"))->isChecked());
    EXPECT_EQ(control<QLabel>(QStringLiteral("Label5(0)"))->text(), "0");
    // The time starts without the blank that follows it once a clock has written it.
    EXPECT_EQ(control<QLabel>(QStringLiteral("Label5(2)"))->text(), "00:00:00");
    // A click with no board is ignored.
    QTest::mouseClick(window->board()->viewport(), Qt::LeftButton, {}, QPoint(200, 200));
    EXPECT_FALSE(window->session().hasBoard());
}

TEST_F(SekkorWindowTest, OptionChoicesApplyAtTheNextNew)
{
    action(QStringLiteral("mnOp(1)"))->trigger();
    action(QStringLiteral("mnuProh(1)"))->trigger();
    EXPECT_TRUE(action(QStringLiteral("mnOp(1)"))->isChecked());
    EXPECT_FALSE(action(QStringLiteral("mnOp(1)"))->isEnabled());
    EXPECT_FALSE(action(QStringLiteral("mnOp(3)"))->isChecked());
    EXPECT_TRUE(action(QStringLiteral("mnOp(3)"))->isEnabled());
    EXPECT_TRUE(action(QStringLiteral("mnuProh(0)"))->isEnabled());
    EXPECT_FALSE(action(QStringLiteral("mnuProh(0)"))->isChecked());
    EXPECT_FALSE(window->session().hasBoard());

    action(QStringLiteral("mnNew"))->trigger();
    EXPECT_EQ(window->session().newGameSettings(), (std::vector<std::string>{"5", "-1", "-1", "0", "0"}));
    EXPECT_EQ(window->board()->pointCount(), 171);
    EXPECT_TRUE(window->session().game().board().prohibited().empty());
    EXPECT_EQ(action(QStringLiteral("mnuID"))->text(),
              "GameID:  " + shell::ui::FromLatin1(window->session().gameId()));
    EXPECT_EQ(window->session().gameId().size(), 6u);
    // The dump went into the saved-games folder.
    const auto dump = test_support::FileBytes(window->gamesFolder() + QStringLiteral("hsA.eee"));
    ASSERT_TRUE(dump.has_value());
    EXPECT_EQ(dump->substr(0, 20), " 1 -5 -5 FalseTrue\r\n");

    // Another size leaves the board as it is.
    action(QStringLiteral("mnOp(5)"))->trigger();
    EXPECT_EQ(window->session().boardSize(), 5);
}

// The narrow windows of sizes 4 and 5 keep the identifier on the bar, not behind its extension.
TEST_F(SekkorWindowTest, TheIdentifierStaysOnTheBarAtEverySize)
{
    QMenuBar* bar = window->menuBar();
    for (int size = 0; size < 6; ++size) {
        action(QStringLiteral("mnOp(%1)").arg(size))->trigger();
        action(QStringLiteral("mnNew"))->trigger();
        QCoreApplication::processEvents();
        EXPECT_LE(bar->actionGeometry(action(QStringLiteral("mnuID"))).right(), bar->width()) << size + 4;
    }
    EXPECT_TRUE(action(QStringLiteral("mnuBlnkA"))->isVisible());
}

TEST_F(SekkorWindowTest, TheLargestBoardOnASmallerScreenKeepsItsPanelsAndBottomRowInReach)
{
    const QRect screen(0, 0, 640, 480);
    const shell::ui::ScopedScreenArea small(screen);
    action(QStringLiteral("mnOp(5)"))->trigger();
    action(QStringLiteral("mnNew"))->trigger();
    const LatticeBoard& board = window->session().game().board();
    ASSERT_GT(shell::ui::Px(board.metrics().windowHeight()), screen.height());

    EXPECT_TRUE(screen.contains(window->frameGeometry()));
    EXPECT_TRUE(test_support::ReachedOnScreen(window.get(), window->menuBar()));
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_TRUE(test_support::ReachedOnScreen(window.get(), window->attemptPanel(attempt))) << attempt;
    int lowest = 1;
    for (int i = 2; i <= board.pointCount(); ++i)
        if (board.cellXY(i).row > board.cellXY(lowest).row)
            lowest = i;
    const LatticePos pos = board.cellXY(lowest);
    const QPoint centre =
        window->board()->mapFromScene(board.metrics().centreX(pos.column), board.metrics().centreY(pos.row));
    EXPECT_TRUE(test_support::ReachedOnScreen(window.get(), window->board()->viewport(),
                                              QRect(centre - QPoint(4, 4), QSize(9, 9))));
}

// Follows the initial nozzle through its states: shape3 shows while it is open, label1 replaces it
// once it is taken, and Original Position turns that round again.
TEST_F(SekkorWindowTest, ClicksTakeMarkedNozzlesAndLabelsKeepTheirClicks)
{
    action(QStringLiteral("mnNew"))->trigger();
    const int initial = window->session().game().initialCell();
    ASSERT_NE(initial, 0);
    EXPECT_TRUE(window->board()->shape3(initial)->isVisible());
    clickPoint(initial);
    EXPECT_EQ(window->session().moveCount(), 1);
    EXPECT_EQ(control<QLabel>(QStringLiteral("Label5(0)"))->text(), "1");
    EXPECT_TRUE(window->board()->label1(initial)->isVisible());
    EXPECT_EQ(window->board()->label1(initial)->caption(), "1");
    EXPECT_FALSE(window->board()->shape3(initial)->isVisible());

    // The next target, taken through its disc-free centre; a click on the taken piece's label
    // changes nothing.
    const int next = firstMarked();
    // Points count from 1 and firstMarked() returns 0 for none, so a 0 must not reach clickPoint.
    ASSERT_NE(next, 0);
    clickPoint(initial);
    EXPECT_EQ(window->session().moveCount(), 1);
    clickPoint(next);
    EXPECT_EQ(window->session().moveCount(), 2);

    action(QStringLiteral("mnGrid"))->trigger();
    // Size 7 gives 4 * 7 + 3 = 31 column lines. They are numbered from 0, so the last is 30, which
    // is 4 * 7 + 2.
    EXPECT_TRUE(window->board()->line2(4 * 7 + 2)->isVisible());
    EXPECT_EQ(window->board()->columnLineCount(), 4 * 7 + 3);
    // Original Position takes back both moves but keeps the same initial nozzle, which is why the
    // checks can go on using its index.
    action(QStringLiteral("mnuOrig"))->trigger();
    EXPECT_EQ(window->session().moveCount(), 0);
    EXPECT_EQ(control<QLabel>(QStringLiteral("Label5(0)"))->text(), "0");
    EXPECT_FALSE(window->board()->label1(initial)->isVisible());
    EXPECT_TRUE(window->board()->shape3(initial)->isVisible());
}

} // namespace
} // namespace lattice::test

namespace lattice::test {
namespace {

TEST_F(SekkorWindowTest, ClosingTheWindowClosesRulesAndAbout)
{
    action(QStringLiteral("mnuRules"))->trigger();
    action(QStringLiteral("mnuAbout"))->trigger();
    // QPointer turns null by itself when its widget is deleted. The checks after Exit can
    // therefore accept either outcome, a deleted window or a hidden one, without touching a
    // dangling pointer.
    QPointer<QWidget> viewer = window->helpWindows()->rulesViewer();
    QPointer<QWidget> about = window->helpWindows()->aboutBox();
    ASSERT_TRUE(viewer && about);
    EXPECT_TRUE(viewer->isVisible());
    action(QStringLiteral("mnExit"))->trigger();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(!viewer || !viewer->isVisible());
    EXPECT_TRUE(!about || !about->isVisible());
}

} // namespace
} // namespace lattice::test
