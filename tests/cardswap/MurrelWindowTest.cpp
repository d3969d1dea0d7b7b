#include "CardWindowFixture.h"

#include "cardswap/ui/CardGameWindow.h"
#include "cardswap/ui/CardItem.h"
#include "cardswap/ui/PlayForm.h"
#include "shell/ui/GameOverPanel.h"
#include "shell/ui/HelpWindows.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <cmath>

namespace {

using cardswap::Level;

class MurrelWindow : public cardswap::test::CardWindowTest {
protected:
    MurrelWindow()
        : CardWindowTest(cardswap::Edition::Murrel)
    {
    }

    QRect desk() const { return window->screen()->availableGeometry(); }

    Level tickedLevel() const
    {
        const bool t13 = action("mnu13")->isChecked(), t26 = action("mnu26")->isChecked(),
                   t52 = action("mnu52")->isChecked();
        EXPECT_EQ(t13 + t26 + t52, 1);
        return t13 ? Level::Beginner : t26 ? Level::Intermediate : Level::Expert;
    }

    // Deals a crafted game the way Open does once a record was chosen: top card s at slot s, its
    // twin underneath, but for the two first cards of row 1, which lie on each other's target.
    void dealAlmostCovered(int levelCards)
    {
        cardswap::CardTableState& s = state();
        for (int slot = 1; slot <= 104; ++slot)
            s.Layout[static_cast<std::size_t>(slot)] = slot;
        std::swap(s.Layout[1], s.Layout[2]);
        s.LevelCards = levelCards;
        s.dealMode = cardswap::DealMode::Opened;
        window->dealOpenedGame();
    }
};

TEST_F(MurrelWindow, WindowAndMenusAtStartUp)
{
    EXPECT_EQ(window->objectName(), "MDI_Murrel");
    EXPECT_EQ(window->windowTitle(), " Tavrin-Murrel. Version 1.4");
    EXPECT_EQ(form()->objectName(), "frmMurrel_Play");

    struct Item {
        const char* name;
        const char* caption;
        bool checked;
    };
    const Item items[] = {
        {"mnuOpt", "O&ptions", false},
        {"mnuLevel", "Level", false},
        {"mnu13", "Beginner (13 cards)", false},
        {"mnu26", "Intermediate (26 cards)", false},
        {"mnu52", "Expert (52 cards)", true},
        {"mnuNpl", "Ne&w Player", false},
        {"mnuSep4", "-------------------", false},
        {"mnuZoom", "Zoom Card", false},
        {"mnuGR", "Game &Rules", false},
        {"mnuAbout", "&About Game", false},
        {"mnuID", "Game ID:    ", false},
    };
    for (const Item& item : items) {
        SCOPED_TRACE(item.name);
        QAction* a = action(item.name);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(), item.caption);
        EXPECT_EQ(a->isChecked(), item.checked);
    }
    EXPECT_EQ(namesIn("mng"),
              QStringList({"mnNG", "mnOpen", "mnuSep1", "mnuSave", "mnuSAs", "mnuSep0", "mnEx"}));
    EXPECT_EQ(namesIn("mnuOpt"), QStringList({"mnuLevel", "mnuNpl", "mnuSep4", "mnuZoom"}));
    EXPECT_EQ(namesIn("mnuLevel"), QStringList({"mnu13", "mnu26", "mnu52"}));
    EXPECT_EQ(namesIn("mnuHelp"), QStringList({"mnuGR", "mnuAbout"}));
    for (const char* absent : {"mnu2Sets(0)", "mnuOrder(0)", "mnuSep2", "mnuSep3"})
        EXPECT_EQ(action(absent), nullptr) << absent;

    // The screen's width, 0.6 of its height; the play form at its design size in the corner.
    EXPECT_EQ(window->frameGeometry(),
              QRect(desk().topLeft(), QSize(desk().width(), std::lround(desk().height() * 0.6))));
    EXPECT_EQ(window->playWindow()->geometry(), QRect(0, 0, 856, 499));
    EXPECT_EQ(form()->frame1()->geometry(), QRect(0, 4, 853, 495));
    EXPECT_TRUE(window->playWindow()->isVisible());
}

TEST_F(MurrelWindow, LevelFileTicksTheLevelAtStartUp)
{
    struct Case {
        std::optional<std::string> file;
        Level ticked;
    };
    const Case cases[] = {
        {" 1 \r\n", Level::Beginner},  {"2", Level::Intermediate}, {" 3 \r\n", Level::Expert},
        {" 7 \r\n", Level::Expert},    {"", Level::Expert},        {"none\r\n", Level::Expert},
        {std::nullopt, Level::Expert},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.value_or("<missing>"));
        window.reset();
        QFile::remove(path("Level.txt"));
        if (c.file)
            writeFile("Level.txt", *c.file);
        startWindow();
        EXPECT_EQ(tickedLevel(), c.ticked);
    }
}

TEST_F(MurrelWindow, ClosingTheWindowOrExitWritesTheTickedLevel)
{
    action("mnu13")->trigger();
    EXPECT_EQ(tickedLevel(), Level::Beginner);
    window->close();
    EXPECT_EQ(fileText("Level.txt"), " 1 \r\n");

    // Exit leaves as the close box does, so the file is written too; the next run starts with it.
    startWindow();
    EXPECT_EQ(tickedLevel(), Level::Beginner);
    action("mnu26")->trigger();
    action("mnEx")->trigger();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(fileText("Level.txt"), " 2 \r\n");
    EXPECT_TRUE(fileText("Players.cmb").has_value());
}

TEST_F(MurrelWindow, NewShowsTheTargetsInPlayUnderneathAndEveryTopCardInFront)
{
    struct Case {
        const char* item;
        int targets;
    };
    for (const Case& c : {Case{"mnu13", 13}, Case{"mnu26", 26}, Case{"mnu52", 52}}) {
        SCOPED_TRACE(c.item);
        window->resize(500, 300);
        action(c.item)->trigger();
        sounds.clear();
        action("mnNG")->trigger();

        EXPECT_EQ(state().LevelCards, c.targets);
        EXPECT_EQ(shownIn(1, 52), 52);
        EXPECT_EQ(shownIn(53, 104), c.targets);
        // Only the cards shown cost the sound.
        EXPECT_EQ(plays(), 52 + c.targets);
        for (int r = 1; r <= 4; ++r)
            for (int col = 1; col <= 13; ++col) {
                const int target = state().TargetGrid[r][col];
                EXPECT_EQ(shown(target), r <= c.targets / 13) << target;
                if (!shown(target))
                    continue;
                // Every top card lies in front of every target, and a strip of each target shows.
                EXPECT_GT(form()->card(state().TableGrid[r][col])->zValue(), form()->card(target)->zValue());
                EXPECT_EQ(view()->itemAt(pointIn(target, {30, 30})), form()->card(target)) << target;
            }

        // 0.7 of the screen's height; the play form and Frame1 the window's width and 0.95 of its height.
        const QRect outer = window->frameGeometry();
        EXPECT_EQ(outer.height(), std::lround(desk().height() * 0.7));
        const int tableHeight = std::lround(outer.height() * 0.95);
        EXPECT_EQ(window->playWindow()->geometry(), QRect(0, 0, outer.width(), tableHeight));
        EXPECT_EQ(form()->frame1()->geometry(), QRect(0, 4, outer.width(), tableHeight));

        // 2024-03-09 14:05:30 codes as O 3 9 E 5 U; the identifier also waits in Save As's box.
        EXPECT_EQ(action("mnuID")->text(), "Game ID: O39E5U");
        EXPECT_EQ(window->findChild<QLineEdit*>(QStringLiteral("Text2"))->text(), window->gameId());
    }
}

// Two top cards of one row that may trade places.
std::pair<int, int> RelatedPairInARow(const cardswap::CardTableState& s)
{
    for (int r = 1; r <= 4; ++r)
        for (int c1 = 1; c1 <= 13; ++c1)
            for (int c2 = c1 + 1; c2 <= 13; ++c2) {
                const int a = s.TableGrid[r][c1], b = s.TableGrid[r][c2];
                const int va = cardswap::CardValue(a), vb = cardswap::CardValue(b);
                if (cardswap::SuitBlock(a) == cardswap::SuitBlock(b) || va == vb || va + vb == 13)
                    return {a, b};
            }
    return {0, 0};
}

TEST_F(MurrelWindow, ASwapTradesTwoTopCardsAndCountsWhileTargetsTakeNoClick)
{
    action("mnNG")->trigger();
    const auto [a, b] = RelatedPairInARow(state());
    ASSERT_NE(a, 0);
    const QPointF placeA = form()->card(a)->pos(), placeB = form()->card(b)->pos();
    const int targetUnderA = state().TargetGrid[1][1];

    click(a);
    EXPECT_TRUE(form()->card(a)->border());
    // The strip of a target is no card to swap with, even while a top card is selected.
    clickAt(targetUnderA, {30, 30});
    EXPECT_FALSE(form()->card(targetUnderA)->border());
    EXPECT_EQ(state().selection.count, 1);

    click(b);
    EXPECT_EQ(form()->card(a)->pos(), placeB);
    EXPECT_EQ(form()->card(b)->pos(), placeA);
    EXPECT_EQ(state().Score, 1);
    EXPECT_EQ(action("mnuScore")->text(), "   Score:    1   ");

    // The next game counts from 0, and the menu bar says so from its deal on, not the last game's.
    action("mnNG")->trigger();
    EXPECT_EQ(action("mnuScore")->text(), "   Score:    0   ");
    dealAlmostCovered(13);
    EXPECT_EQ(action("mnuScore")->text(), "   Score:    0   ");
}

TEST_F(MurrelWindow, TooltipTellsTheCardsNumber)
{
    action("mnNG")->trigger();
    hover(17, {300, 500});
    EXPECT_EQ(form()->card(17)->toolTip(), "17");
    hover(69, {30, 30});
    EXPECT_EQ(form()->card(69)->toolTip(), "69");
    // Pellow's suit panel has no place here.
    EXPECT_EQ(form()->suitPanel(), nullptr);
    EXPECT_EQ(window->findChild<QWidget*>(QStringLiteral("Frame5")), nullptr);
}

TEST_F(MurrelWindow, ANewDealPutsAwayTheZoomPictureOfTheLastGame)
{
    action("mnNG")->trigger();
    action("mnuZoom")->trigger();
    hover(17, {300, 500});
    cardswap::ui::CardItem* zoom = form()->zoom();
    ASSERT_TRUE(zoom->isVisible());
    const QPoint overZoom = view()->mapFromScene(zoom->sceneBoundingRect().center());

    // The next game has another card at that place: the old picture would lie about it, and its
    // click would select card 17 wherever the new deal put it.
    action("mnNG")->trigger();
    EXPECT_FALSE(zoom->isVisible());
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, overZoom);
    EXPECT_FALSE(form()->card(17)->border());
}

TEST_F(MurrelWindow, ResizingTheWindowMovesNoCard)
{
    action("mnNG")->trigger();
    std::vector<QRectF> before;
    for (int n = 1; n <= 104; ++n)
        before.push_back(form()->card(n)->sceneBoundingRect());
    const QRect table = window->playWindow()->geometry();
    const QRect frame1 = form()->frame1()->geometry();

    window->resize(420, 260);
    QCoreApplication::processEvents();
    window->resize(1000, 700);
    QCoreApplication::processEvents();

    for (int n = 1; n <= 104; ++n)
        EXPECT_EQ(form()->card(n)->sceneBoundingRect(), before[static_cast<std::size_t>(n - 1)]) << n;
    EXPECT_EQ(window->playWindow()->geometry(), table);
    EXPECT_EQ(form()->frame1()->geometry(), frame1);
}

TEST_F(MurrelWindow, CoveringTestHidesCoveredTargetsAndShowsThePanelAgainAfterLaterSwaps)
{
    dealAlmostCovered(13);
    // Row 1 is in play; targets already covered at the deal stay until the first swap tests them.
    EXPECT_EQ(shownIn(53, 65), 13);
    EXPECT_EQ(shownIn(66, 104), 0);
    shell::ui::GameOverPanel* panel = form()->gameOverPanel();

    click(1);
    click(2);
    EXPECT_EQ(shownIn(53, 104), 0);
    EXPECT_EQ(shownIn(1, 52), 52); // no card is taken off
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->line(0)->text(), "Score:   1                ");
    panel->pressOk();
    ASSERT_FALSE(panel->isVisible());

    // The game goes on: a swap that uncovers two targets shows them, the next covers them again.
    click(1);
    click(2);
    EXPECT_EQ(state().Score, 2);
    EXPECT_TRUE(shown(53));
    EXPECT_TRUE(shown(54));
    EXPECT_EQ(shownIn(55, 104), 0);
    EXPECT_FALSE(panel->isVisible());
    click(1);
    click(2);
    EXPECT_EQ(shownIn(53, 104), 0);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->line(0)->text(), "Score:   3                ");

    // The panel belongs to the won game: the next deal puts it away as its OK does.
    action("mnNG")->trigger();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(panel->blinkTimer()->isActive());
}

TEST_F(MurrelWindow, AStoredGameReopensAtItsOwnLevelWhileTheMenuKeepsItsTick)
{
    action("mnu26")->trigger();
    action("mnNG")->trigger();
    const auto stored = state().Layout;
    action("mnuSAs")->trigger();
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Command2(0)")), Qt::LeftButton);
    const std::optional<std::string> history = fileText("History1.hst");
    ASSERT_TRUE(history);
    ASSERT_EQ(history->size(), 417u + 2);
    EXPECT_EQ(history->substr(104, 1), "2");

    action("mnu13")->trigger();
    action("mnNG")->trigger();
    window->resize(600, 300);
    const int width = window->frameGeometry().width();
    action("mnOpen")->trigger();
    // Before a row is chosen the window is readied for the game to come.
    EXPECT_EQ(action("mnuID")->text(), "Game ID: ");
    EXPECT_EQ(window->findChild<QLineEdit*>(QStringLiteral("Text2"))->text(), "");
    const QRect outer = window->frameGeometry();
    EXPECT_EQ(outer.height(), std::lround(desk().height() * 0.7));
    EXPECT_EQ(outer.width(), width); // only the height changes
    EXPECT_EQ(window->playWindow()->size(), QSize(outer.width(), std::lround(outer.height() * 0.95)));

    QWidget* row = window->findChild<QWidget*>(QStringLiteral("Text1(1)"));
    ASSERT_NE(row, nullptr);
    QTest::mouseClick(row, Qt::LeftButton);
    EXPECT_EQ(state().Layout, stored);
    EXPECT_EQ(state().LevelCards, 26);
    EXPECT_EQ(shownIn(53, 104), 26);
    EXPECT_EQ(tickedLevel(), Level::Beginner);
    EXPECT_EQ(action("mnuID")->text(), QStringLiteral("Game ID: ") + window->gameId().trimmed());

    // The file keeps the ticked level, not the one on the table.
    window->close();
    EXPECT_EQ(fileText("Level.txt"), " 1 \r\n");
}

TEST_F(MurrelWindow, HelpItemsOpenMurrelsRulesViewerAndAboutBox)
{
    action("mnuGR")->trigger();
    ASSERT_NE(window->helpWindows()->rulesViewer(), nullptr);
    EXPECT_EQ(window->helpWindows()->rulesViewer()->objectName(), "frmMurrel_Help");
    action("mnuAbout")->trigger();
    ASSERT_NE(window->helpWindows()->aboutBox(), nullptr);
    EXPECT_EQ(window->helpWindows()->aboutBox()->objectName(), "frmMurrel_About");
    auto* version = window->helpWindows()->aboutBox()->findChild<QLabel*>(QStringLiteral("lblVersion"));
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->text(), "Version 1.4        ");
}

} // namespace
