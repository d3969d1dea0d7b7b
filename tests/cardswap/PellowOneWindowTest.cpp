#include "CardWindowFixture.h"

#include "cardswap/ui/CardGameWindow.h"
#include "cardswap/ui/CardItem.h"
#include "cardswap/ui/PlayForm.h"
#include "shell/ui/GameOverPanel.h"
#include "shell/ui/HelpWindows.h"

#include <QFrame>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>

#include <cmath>

namespace {

// One card of a crafted layout: pack 1 or 2, suit block 1..4 (V, F, D, H) and value 1..13.
constexpr int Card(int pack, int block, int value)
{
    return (pack - 1) * 52 + (block - 1) * 13 + value;
}

class PellowOneWindow : public cardswap::test::CardWindowTest {
protected:
    PellowOneWindow()
        : CardWindowTest(cardswap::Edition::PellowOne)
    {
    }

    // Deals a crafted layout of 104 cards the way Open does once a record was chosen.
    void dealLayout(const std::vector<int>& rowOrder)
    {
        cardswap::CardTableState& s = state();
        for (std::size_t i = 0; i < rowOrder.size(); ++i)
            s.Layout[i + 1] = rowOrder[i];
        s.dealMode = cardswap::DealMode::Opened;
        window->dealOpenedGame();
    }
};

// The size the resize gives the play form and Frame1, worked out from the window's outer size.
QSize ResizedTable(QRect outer)
{
    const double a = std::nearbyint(outer.width() * 15 * 0.95);
    const double b = std::nearbyint(a * 0.8);
    const double c = std::nearbyint((outer.height() * 15 - 100) * 0.92);
    const double e = std::nearbyint(c * 1.25);
    return {static_cast<int>(std::lround(std::min(a, e) / 15)),
            static_cast<int>(std::lround(std::min(c, b) / 15))};
}

TEST_F(PellowOneWindow, WindowAndMenusAtStartUp)
{
    EXPECT_EQ(window->windowTitle(), " Tavrin-Solitaire.");
    struct Item {
        const char* name;
        const char* caption;
        bool checked;
        bool enabled;
    };
    const Item items[] = {
        {"mnu2Sets(0)", "Two &Different Card Sets", true, true},
        {"mnu2Sets(1)", "Two Si&milar Card Sets", false, true},
        {"mnuSep2", "-------------------", false, true},
        {"mnuOrder(0)", "&Colour Order Only", true, true},
        {"mnuOrder(1)", "&Full Order", false, true},
        {"mnuSep3", "-------------------", false, false},
        {"mnuNpl", "Ne&w Player", false, true},
    };
    for (const Item& item : items) {
        SCOPED_TRACE(item.name);
        QAction* a = action(item.name);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(), item.caption);
        EXPECT_EQ(a->isChecked(), item.checked);
        EXPECT_EQ(a->isEnabled(), item.enabled);
    }
    EXPECT_EQ(namesIn("mnuOpt"), QStringList({"mnu2Sets(0)", "mnu2Sets(1)", "mnuSep2", "mnuOrder(0)",
                                              "mnuOrder(1)", "mnuSep3", "mnuNpl"}));
    EXPECT_EQ(namesIn("mng"),
              QStringList({"mnNG", "mnOpen", "mnuSep1", "mnuSave", "mnuSAs", "mnuSep0", "mnEx"}));
    EXPECT_EQ(namesIn("mnuHelp"), QStringList({"mnuGR", "mnuAbout"}));
    // No zoom and no suit panel in this edition.
    EXPECT_EQ(action("mnuZoom"), nullptr);
    EXPECT_EQ(action("mnu2Sets(2)"), nullptr);
    EXPECT_EQ(form()->zoom(), nullptr);
    EXPECT_EQ(form()->suitPanel(), nullptr);
    EXPECT_EQ(window->findChild<QWidget*>(QStringLiteral("Frame5")), nullptr);

    // 0.85 of the screen's width and 0.95 of its height; the play form at top 100 twips, sized by
    // the resize; Frame1 keeps its design place.
    const QRect desk = window->screen()->availableGeometry();
    const QRect outer = window->frameGeometry();
    EXPECT_EQ(outer, QRect(desk.topLeft(),
                           QSize(std::lround(desk.width() * 0.85), std::lround(desk.height() * 0.95))));
    const QSize table = ResizedTable(outer);
    EXPECT_EQ(window->playWindow()->geometry(), QRect(QPoint(0, 7), table));
    EXPECT_EQ(form()->frame1()->geometry(), QRect(QPoint(2, -2), table));
}

TEST_F(PellowOneWindow, NewDealsTwoPacksInTheDealsGeometryAndKeepsTheWindowsSize)
{
    window->resize(700, 560);
    QCoreApplication::processEvents();
    const QRect outer = window->frameGeometry();
    const QRect table = window->playWindow()->geometry();
    ASSERT_EQ(table.size(), ResizedTable(outer));
    const QRect frame1 = form()->frame1()->geometry();

    sounds.clear();
    action("mnNG")->trigger();
    EXPECT_EQ(state().CardCount, 104);
    EXPECT_EQ(shownIn(1, 104), 104);
    EXPECT_EQ(plays(), 104);
    EXPECT_EQ(window->frameGeometry(), outer);
    EXPECT_EQ(window->playWindow()->geometry(), table);
    EXPECT_EQ(form()->frame1()->geometry(), frame1);

    // Cards of the deal, not of a resize: from 200, 200 with the deal's card size and gaps.
    const double width = (std::nearbyint(form()->tableWidth()) - 400) / 13 - 20;
    const double height = (std::nearbyint(form()->tableHeight()) - 400) / 8 - 30;
    const auto place = [this](int r, int c) { return form()->card(state().TableGrid[r][c])->pos(); };
    EXPECT_EQ(place(1, 1), QPointF(200, 200));
    EXPECT_NEAR(place(8, 13).x(), 200 + 12 * (width + 20), 1e-6);
    EXPECT_NEAR(place(8, 13).y(), 200 + 7 * (height + 20), 1e-6);
    EXPECT_NEAR(form()->card(state().TableGrid[1][1])->boundingRect().height(), height, 1e-6);

    // A resize of the window lays the cards out by its own rule.
    window->resize(760, 600);
    QCoreApplication::processEvents();
    EXPECT_EQ(place(1, 1), QPointF(50, 0));
}

TEST_F(PellowOneWindow, TooltipShowsTheSuitCountsOfTheCardsRow)
{
    std::vector<int> cards = {Card(1, 1, 1), Card(1, 1, 2), Card(1, 1, 3), Card(1, 2, 1), Card(1, 2, 2),
                              Card(1, 2, 3), Card(1, 2, 4), Card(1, 3, 1), Card(1, 3, 2), Card(1, 4, 1),
                              Card(1, 4, 2), Card(1, 4, 3), Card(1, 4, 4)};
    for (int n = 1; n <= 104; ++n)
        if (std::find(cards.begin(), cards.end(), n) == cards.end())
            cards.push_back(n);
    dealLayout(cards);

    for (int c : {1, 8, 13}) {
        const int n = state().TableGrid[1][c];
        hover(n, {100, 100});
        EXPECT_EQ(form()->card(n)->toolTip(), "V03 F04 D02 H04 ") << c;
    }
    // Row 2: the rest of the spades and three clubs; a suit without cards shows 00.
    const int n = state().TableGrid[2][4];
    hover(n, {100, 100});
    EXPECT_EQ(form()->card(n)->toolTip(), "V10 F03 D00 H00 ");
}

TEST_F(PellowOneWindow, CardSetItemsChooseTheSecondPacksDesign)
{
    struct Case {
        const char* item;
        bool secondDesign;
    };
    for (const Case& c : {Case{"mnu2Sets(1)", false}, Case{"mnu2Sets(0)", true}}) {
        SCOPED_TRACE(c.item);
        action(c.item)->trigger();
        action("mnNG")->trigger();
        for (int n = 53; n <= 104; ++n)
            EXPECT_EQ(form()->card(n)->picture(), c.secondDesign ? n : n - 52) << n;
    }
}

// Every row from king to ace of one suit, pack 1 in rows 1 to 4 and pack 2 in rows 5 to 8, with
// the king and queen of row 1 traded.
std::vector<int> FullOrderButOneSwap()
{
    std::vector<int> cards;
    for (int pack = 1; pack <= 2; ++pack)
        for (int block = 1; block <= 4; ++block)
            for (int value = 13; value >= 1; --value)
                cards.push_back(Card(pack, block, value));
    std::swap(cards[0], cards[1]);
    return cards;
}

TEST_F(PellowOneWindow, WonGameStoredAndReopenedWinsAgainAndSimilarPacksStayChosen)
{
    action("mnu2Sets(1)")->trigger();
    action("mnuOrder(1)")->trigger();
    dealLayout(FullOrderButOneSwap());

    // Stored before it is played: the record has no option digit, the layout from column 105.
    action("mnuSAs")->trigger();
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Command2(0)")), Qt::LeftButton);
    const std::optional<std::string> history = fileText("History1.hst");
    ASSERT_TRUE(history);
    EXPECT_EQ(history->size(), 416u + 2);
    EXPECT_EQ(history->substr(104, 6), "012013");

    shell::ui::GameOverPanel* panel = form()->gameOverPanel();
    auto win = [&] {
        click(state().TableGrid[1][1]);
        click(state().TableGrid[1][2]);
        EXPECT_EQ(shownIn(1, 104), 0); // all eight rows taken off
        EXPECT_TRUE(panel->isVisible());
        EXPECT_EQ(panel->geometry(), QRect(154, 104, 323, 205));
        panel->pressOk();
    };
    win();

    action("mnNG")->trigger();
    EXPECT_EQ(shownIn(1, 104), 104);
    for (int n = 1; n <= 104; ++n)
        EXPECT_EQ(form()->card(n)->picture(), (n - 1) % 52 + 1) << n;

    // The stored game reopened: its first legal swap runs the win test again.
    action("mnOpen")->trigger();
    QWidget* row = window->findChild<QWidget*>(QStringLiteral("Text1(1)"));
    ASSERT_NE(row, nullptr);
    QTest::mouseClick(row, Qt::LeftButton);
    EXPECT_EQ(shownIn(1, 104), 104);
    win();
}

TEST_F(PellowOneWindow, AboutBoxShowsItsOwnVersion)
{
    action("mnuAbout")->trigger();
    ASSERT_NE(window->helpWindows()->aboutBox(), nullptr);
    auto* version = window->helpWindows()->aboutBox()->findChild<QLabel*>(QStringLiteral("lblVersion"));
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->text(), "Version 1.0        ");
}

} // namespace
