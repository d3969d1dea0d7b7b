#include "CardWindowFixture.h"
#include "cardswap/model/TableCommands.h"
#include "cardswap/ui/CardGameWindow.h"
#include "cardswap/ui/CardItem.h"
#include "cardswap/ui/HistoryPanel.h"
#include "cardswap/ui/PlayForm.h"
#include "cardswap/ui/SuitPanel.h"
#include "shell/ui/GameOverPanel.h"
#include "shell/ui/HelpWindows.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace {

using cardswap::CardTableState;
using cardswap::Edition;
using cardswap::ui::CardGameWindow;
using cardswap::ui::CardItem;
using cardswap::ui::PlayForm;

// One card of a crafted layout: suit block 1..4 (V, F, D, H) and value 1..13 of the first pack.
constexpr int Card(int block, int value)
{
    return (block - 1) * 13 + value;
}

class PellowWindow : public cardswap::test::CardWindowTest {
protected:
    PellowWindow()
        : CardWindowTest(Edition::Pellow)
    {
    }

    QAction* action(const char* name) const
    {
        QAction* found = CardWindowTest::action(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Deals a crafted layout the way Open does once a record was chosen.
    void dealLayout(const std::vector<int>& rowOrder, cardswap::CardSetOption option)
    {
        CardTableState& s = state();
        s.Layout.fill(0);
        for (std::size_t i = 0; i < rowOrder.size(); ++i)
            s.Layout[i + 1] = rowOrder[i];
        s.TableOption = option;
        s.CardCount = static_cast<int>(rowOrder.size());
        s.dealMode = cardswap::DealMode::Opened;
        window->dealOpenedGame();
    }

    int visibleCards() const { return shownIn(1, cardswap::MaxCards); }
};

// Every row in full order, king to ace of one suit, for the first pack.
std::vector<int> FullOrderRows()
{
    std::vector<int> cards;
    for (int block = 1; block <= 4; ++block)
        for (int value = 13; value >= 1; --value)
            cards.push_back(Card(block, value));
    return cards;
}

TEST_F(PellowWindow, MenuBarAtStartUp)
{
    EXPECT_EQ(window->objectName(), "MDI_Pellow");
    EXPECT_EQ(window->windowTitle(), " Tavrin-Solitaire. Version 1.3");
    EXPECT_EQ(form()->objectName(), "frmPellow_Play");

    struct Item {
        const char* name;
        const char* caption;
        bool checkable;
        bool checked;
        bool enabled;
    };
    const Item items[] = {
        {"mng", "&Game", false, false, true},
        {"mnNG", "&New", false, false, true},
        {"mnOpen", "&Open", false, false, true},
        {"mnuSep1", "--------", false, false, true},
        {"mnuSave", "&Save", false, false, false},
        {"mnuSAs", "Save &As ...", false, false, false},
        {"mnuSep0", "--------", false, false, true},
        {"mnEx", "&Exit", false, false, true},
        {"mnuOpt", "O&ptions", false, false, true},
        {"mnu2Sets(0)", "One Card Se&t", true, true, true},
        {"mnu2Sets(1)", "Two Si&milar Card Sets", true, false, true},
        {"mnu2Sets(2)", "Two&Different Card Sets", true, false, true},
        {"mnuSep2", "-------------------", false, false, true},
        {"mnuOrder(0)", "&Colour Order Only", true, true, true},
        {"mnuOrder(1)", "&Full Order", true, false, true},
        {"mnuSep3", "-------------------", false, false, false},
        {"mnuNpl", "Ne&w Player", false, false, true},
        {"mnuSep4", "-------------------", false, false, true},
        {"mnuZoom", "Zoom Card", true, false, true},
        {"mnuHelp", "Help", false, false, true},
        {"mnuGR", "Game &Rules", false, false, true},
        {"mnuAbout", "&About Game", false, false, true},
        {"mnuBlank", "               ", false, false, false},
        {"mnuID", "Game ID:    ", false, false, true},
        {"mnuScore", "Score:", false, false, true},
        {"mnuTime", "Timer:", false, false, true},
    };
    for (const Item& item : items) {
        SCOPED_TRACE(item.name);
        QAction* a = action(item.name);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(), item.caption);
        EXPECT_EQ(a->isCheckable(), item.checkable);
        EXPECT_EQ(a->isChecked(), item.checked);
        EXPECT_EQ(a->isEnabled(), item.enabled);
        EXPECT_TRUE(a->isVisible());
    }

    // Top to bottom and left to right as the player sees them; the status items sit on the bar itself.
    auto names = [](const QList<QAction*>& actions) {
        QStringList list;
        for (QAction* a : actions)
            list << a->objectName();
        return list;
    };
    EXPECT_EQ(names(window->menuBar()->actions()),
              QStringList({"mng", "mnuOpt", "mnuHelp", "mnuBlank", "mnuID", "mnuScore", "mnuTime"}));
    EXPECT_EQ(names(window->findChild<QMenu*>("mng")->actions()),
              QStringList({"mnNG", "mnOpen", "mnuSep1", "mnuSave", "mnuSAs", "mnuSep0", "mnEx"}));
    EXPECT_EQ(names(window->findChild<QMenu*>("mnuOpt")->actions()),
              QStringList({"mnu2Sets(0)", "mnu2Sets(1)", "mnu2Sets(2)", "mnuSep2", "mnuOrder(0)",
                           "mnuOrder(1)", "mnuSep3", "mnuNpl", "mnuSep4", "mnuZoom"}));
    EXPECT_EQ(names(window->findChild<QMenu*>("mnuHelp")->actions()), QStringList({"mnuGR", "mnuAbout"}));
    for (const char* status : {"mnuBlank", "mnuID", "mnuScore", "mnuTime"})
        EXPECT_EQ(action(status)->menu(), nullptr) << status;
}

TEST_F(PellowWindow, ChoiceItemsKeepExactlyOneTick)
{
    action("mnu2Sets(2)")->trigger();
    action("mnu2Sets(2)")->trigger(); // choosing the ticked item again keeps it
    EXPECT_FALSE(action("mnu2Sets(0)")->isChecked());
    EXPECT_FALSE(action("mnu2Sets(1)")->isChecked());
    EXPECT_TRUE(action("mnu2Sets(2)")->isChecked());
    action("mnuOrder(1)")->trigger();
    EXPECT_FALSE(action("mnuOrder(0)")->isChecked());
    EXPECT_TRUE(action("mnuOrder(1)")->isChecked());
    action("mnuZoom")->trigger();
    EXPECT_TRUE(action("mnuZoom")->isChecked());
    action("mnuZoom")->trigger();
    EXPECT_FALSE(action("mnuZoom")->isChecked());
}

TEST_F(PellowWindow, HeightRuleAndTablePlaceAtStartUpAndAfterNew)
{
    const QRect desk = window->screen()->availableGeometry();
    // At start-up no game is on the table, so the two-pack height holds though "One Card Set" is ticked.
    EXPECT_EQ(window->frameGeometry().height(), std::lround(desk.height() * 0.97));
    EXPECT_EQ(window->frameGeometry().width(), desk.width());
    EXPECT_EQ(window->frameGeometry().topLeft(), desk.topLeft());

    // The play form at top 50 twips; it and Frame1 get the resize's width and height.
    const double b = std::nearbyint(window->frameGeometry().width() * 15 * 0.975);
    const double c = std::nearbyint(b * 0.8);
    EXPECT_EQ(window->playWindow()->geometry(), QRect(0, 3, std::lround(b / 15), std::lround(c / 15)));
    EXPECT_EQ(form()->frame1()->geometry(), QRect(0, 0, std::lround(b / 15), std::lround(c / 15)));
    EXPECT_EQ(form()->size(), window->playWindow()->size());

    struct Case {
        const char* setItem;
        double factor;
    };
    for (const Case& c : {Case{"mnu2Sets(0)", 0.62}, Case{"mnu2Sets(1)", 0.97}, Case{"mnu2Sets(0)", 0.62},
                          Case{"mnu2Sets(2)", 0.97}}) {
        SCOPED_TRACE(c.setItem);
        action(c.setItem)->trigger();
        action("mnNG")->trigger();
        EXPECT_EQ(window->frameGeometry().height(), std::lround(desk.height() * c.factor));
    }
}

TEST(PellowStartWidth, ScreenWidthUpToFourThirdsOfItsHeight)
{
    const struct {
        double width, height, start;
    } cases[] = {
        {1024, 768, 1024}, {800, 600, 800}, {1280, 1024, 1280}, {1920, 1080, 1440}, {1366, 768, 1024}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        EXPECT_DOUBLE_EQ(cardswap::StartWidth(c.width * 15, c.height * 15), c.start * 15);
    }
}

TEST_F(PellowWindow, NewDealsTheTickedCardSet)
{
    struct Case {
        const char* setItem;
        int cards;
        bool secondDesign;
    };
    for (const Case& c :
         {Case{"mnu2Sets(0)", 52, false}, Case{"mnu2Sets(1)", 104, false}, Case{"mnu2Sets(2)", 104, true}}) {
        SCOPED_TRACE(c.setItem);
        sounds.clear();
        action(c.setItem)->trigger();
        action("mnNG")->trigger();

        EXPECT_EQ(state().CardCount, c.cards);
        EXPECT_EQ(visibleCards(), c.cards);
        int secondDesignShown = 0;
        for (int n = 1; n <= c.cards; ++n) {
            const CardItem* item = form()->card(n);
            ASSERT_NE(item, nullptr);
            if (item->picture() > 52)
                ++secondDesignShown;
        }
        EXPECT_EQ(secondDesignShown, c.secondDesign ? 52 : 0);

        // The sound device is reopened before the first card, then one sound per card.
        ASSERT_GE(sounds.size(), 2u);
        EXPECT_EQ(sounds[0], "close voice1");
        EXPECT_TRUE(sounds[1].starts_with("open ")) << sounds[1];
        EXPECT_TRUE(sounds[1].ends_with("SOUND112.WAV type waveaudio alias voice1")) << sounds[1];
        EXPECT_EQ(plays(), c.cards);

        // 2024-03-09 14:05:30 codes as O 3 9 E 5 U.
        EXPECT_EQ(action("mnuID")->text(), "Game ID: O39E5U");
        EXPECT_EQ(window->gameId().trimmed(), "O39E5U");
        EXPECT_TRUE(action("mnuSAs")->isEnabled());
    }
}

TEST_F(PellowWindow, CardItemsShowTheTableInTwipsAtOneFifteenth)
{
    action("mnu2Sets(1)")->trigger();
    action("mnNG")->trigger();
    for (int n = 1; n <= 104; ++n) {
        SCOPED_TRACE(n);
        const cardswap::CardImage& image = state().Image1[static_cast<std::size_t>(n)];
        const CardItem* item = form()->card(n);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->objectName(), QStringLiteral("Image1(%1)").arg(n));
        EXPECT_DOUBLE_EQ(item->pos().x(), image.left);
        EXPECT_DOUBLE_EQ(item->pos().y(), image.top);
        EXPECT_DOUBLE_EQ(item->boundingRect().width(), image.width);
        EXPECT_DOUBLE_EQ(item->boundingRect().height(), image.height);
        EXPECT_EQ(item->zValue(), image.z);
    }
    // A card's pixels lie where its twips say, inside Frame1.
    const cardswap::CardImage& last = state().Image1[static_cast<std::size_t>(state().TableGrid[8][13])];
    const QPoint topLeft = view()->mapFromScene(QPointF(last.left, last.top));
    EXPECT_NEAR(topLeft.x(), last.left / 15, 1);
    EXPECT_NEAR(topLeft.y(), last.top / 15, 1);
    EXPECT_LE((last.left + last.width) / 15, form()->frame1()->width());

    // The table follows the window: every card keeps its row and column at the new size.
    window->resize(700, 500);
    const double w = std::nearbyint(window->frameGeometry().width() * 15 * 0.975);
    EXPECT_EQ(form()->frame1()->width(), std::lround(w / 15));
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 13; ++c) {
            const int n = state().TableGrid[r][c];
            EXPECT_DOUBLE_EQ(form()->card(n)->pos().x(), state().Image1[static_cast<std::size_t>(n)].left);
            EXPECT_DOUBLE_EQ(form()->card(n)->pos().y(), state().Image1[static_cast<std::size_t>(n)].top);
        }
}

TEST_F(PellowWindow, AResizeDuringTheDealWaitsForItsEnd)
{
    action("mnu2Sets(1)")->trigger();
    const int before = form()->frame1()->width();
    int widthDuringDeal = -1;
    pacer.onPause = [&] {
        if (pacer.pauses != 20)
            return;
        window->resize(600, 450);
        widthDuringDeal = form()->frame1()->width();
    };
    action("mnNG")->trigger();
    pacer.onPause = nullptr;

    EXPECT_EQ(widthDuringDeal, before);
    EXPECT_EQ(form()->frame1()->width(),
              std::lround(std::nearbyint(window->frameGeometry().width() * 15 * 0.975) / 15));
    for (int n = 1; n <= 104; ++n) {
        const cardswap::CardImage& image = state().Image1[static_cast<std::size_t>(n)];
        EXPECT_DOUBLE_EQ(form()->card(n)->pos().x(), image.left) << n;
        EXPECT_DOUBLE_EQ(form()->card(n)->boundingRect().width(), image.width) << n;
    }
}

// Two cards of one row that may trade places: same suit, equal values or values adding to 13.
std::optional<std::pair<int, int>> RelatedPairInARow(const CardTableState& s)
{
    for (int r = 1; r <= s.CardCount / 13; ++r)
        for (int c1 = 1; c1 <= 13; ++c1)
            for (int c2 = c1 + 1; c2 <= 13; ++c2) {
                const int a = s.TableGrid[r][c1], b = s.TableGrid[r][c2];
                const int va = cardswap::CardValue(a), vb = cardswap::CardValue(b);
                if (cardswap::SuitBlock(a) == cardswap::SuitBlock(b) || va == vb || va + vb == 13)
                    return std::pair{a, b};
            }
    return std::nullopt;
}

TEST_F(PellowWindow, TwoClicksSwapARelatedAlignedPairAndCountIt)
{
    action("mnu2Sets(1)")->trigger();
    action("mnNG")->trigger();
    const auto pair = RelatedPairInARow(state());
    ASSERT_TRUE(pair);
    const auto [a, b] = *pair;
    const QPointF placeA = form()->card(a)->pos(), placeB = form()->card(b)->pos();
    const QSizeF size = form()->card(a)->boundingRect().size();

    click(a);
    EXPECT_TRUE(form()->card(a)->border());
    EXPECT_NEAR(form()->card(a)->boundingRect().width(), size.width() / 1.2, 1e-9);
    EXPECT_EQ(form()->card(a)->pos(), placeA); // it shrinks toward its top-left corner
    // Over the partner in the same row, the pointer says the pair may trade west-east.
    hover(b, {10, 10});
    EXPECT_EQ(form()->card(b)->cursor().shape(), Qt::SizeHorCursor);
    hover(a, {10, 10});
    EXPECT_EQ(form()->card(a)->cursor().shape(), Qt::CrossCursor);

    click(b);
    EXPECT_EQ(form()->card(a)->pos(), placeB);
    EXPECT_EQ(form()->card(b)->pos(), placeA);
    EXPECT_FALSE(form()->card(a)->border());
    EXPECT_FALSE(form()->card(b)->border());
    EXPECT_NEAR(form()->card(a)->boundingRect().width(), size.width(), 1e-9);
    // "###0" shows no digit that the number does not need.
    EXPECT_EQ(action("mnuScore")->text(), "   Score:    1   ");
    EXPECT_EQ(state().Score, 1);
}

TEST_F(PellowWindow, SuitPanelOnlyOverTheLeftEdgeOfAFirstColumnCard)
{
    // Row 1: seven spades and six hearts; a count of 0 shows as an empty label.
    std::vector<int> cards = FullOrderRows();
    for (int c = 8; c <= 13; ++c)
        std::swap(cards[static_cast<std::size_t>(c - 1)], cards[static_cast<std::size_t>(39 + c - 1)]);
    dealLayout(cards, cardswap::CardSetOption::OneSet);
    const int first = state().TableGrid[1][1];
    const int second = state().TableGrid[1][2];

    auto* panel = form()->suitPanel();
    hover(first, {150, 450});
    ASSERT_TRUE(panel->isVisible());
    const cardswap::CardImage& image = state().Image1[static_cast<std::size_t>(first)];
    EXPECT_NEAR(panel->x(), (image.left + 150 + 200) / 15, 1);
    EXPECT_NEAR(panel->y(), (image.top + 450 - 300) / 15, 1);
    EXPECT_EQ(panel->count(0)->text(), "7");
    EXPECT_EQ(panel->count(1)->text(), "");
    EXPECT_EQ(panel->count(2)->text(), "");
    EXPECT_EQ(panel->count(3)->text(), "6");

    hover(first, {450, 450});
    EXPECT_FALSE(panel->isVisible());
    hover(second, {150, 450});
    EXPECT_FALSE(panel->isVisible());

    // The counts of a row of the last game do not stay over the next one.
    hover(first, {150, 450});
    ASSERT_TRUE(panel->isVisible());
    action("mnNG")->trigger();
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(PellowWindow, ZoomPictureFollowsTheMouseWhileTickedAndClicksItsCard)
{
    dealLayout(FullOrderRows(), cardswap::CardSetOption::OneSet);
    const int n = state().TableGrid[2][5];
    CardItem* zoom = form()->zoom();

    hover(n, {100, 100});
    EXPECT_FALSE(zoom->isVisible());

    action("mnuZoom")->trigger();
    hover(n, {120, 110});
    ASSERT_TRUE(zoom->isVisible());
    EXPECT_EQ(zoom->picture(), form()->card(n)->picture());
    // The zoom picture keeps its proportion to the cards: it scales with the screen.
    EXPECT_EQ(zoom->boundingRect().size(), QSizeF(1275, 1605) * (window->screenWidth() / 15360));
    // Centred over the card.
    const QPointF cardCentre = form()->card(n)->sceneBoundingRect().center();
    EXPECT_NEAR(zoom->sceneBoundingRect().center().x(), cardCentre.x(), 1e-6);
    EXPECT_NEAR(zoom->sceneBoundingRect().center().y(), cardCentre.y(), 1e-6);

    // A click on the zoom picture is a click on its card.
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {},
                      view()->mapFromScene(zoom->sceneBoundingRect().center()));
    EXPECT_FALSE(zoom->isVisible());
    EXPECT_TRUE(form()->card(n)->border());

    hover(n, {100, 100});
    EXPECT_TRUE(zoom->isVisible());
    action("mnuZoom")->trigger();
    EXPECT_FALSE(zoom->isVisible());
}

TEST_F(PellowWindow, ClockShowsTheElapsedTimeOnlyWhileAGameRuns)
{
    form()->clockTick();
    EXPECT_EQ(action("mnuTime")->text(), "Timer:");

    action("mnNG")->trigger();
    EXPECT_TRUE(form()->clock()->isActive());
    EXPECT_EQ(form()->clock()->interval(), 1000);
    now = shell::DateTime::FromSeconds(now.seconds() + 3600 + 65);
    form()->clockTick();
    EXPECT_EQ(action("mnuTime")->text(), "Time:  1:01:05");
}

struct WinCase {
    const char* name;
    const char* orderItem;
    std::vector<int> cards;
    int first, second; // row and column of the two cards swapped by the player, as row * 100 + column
    const char* scoreLine;
};
// The case's name in the test list and in failure messages.
void PrintTo(const WinCase& c, std::ostream* os)
{
    *os << c.name;
}

class PellowWin : public PellowWindow, public ::testing::WithParamInterface<WinCase> {};

TEST_P(PellowWin, LastSwapTakesTheCardsOffAndShowsTheResult)
{
    const WinCase& win = GetParam();
    action(win.orderItem)->trigger();
    dealLayout(win.cards, cardswap::CardSetOption::OneSet);
    now = shell::DateTime::FromSeconds(now.seconds() + 75);
    form()->clockTick();
    sounds.clear();

    click(state().TableGrid[win.first / 100][win.first % 100]);
    click(state().TableGrid[win.second / 100][win.second % 100]);

    EXPECT_EQ(visibleCards(), 0);
    EXPECT_EQ(plays(), 52);
    EXPECT_EQ(state().Score, 1); // the completion's own swaps are not counted
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 13; ++c)
            EXPECT_EQ(cardswap::CardValue(state().TableGrid[r][c]), 14 - c) << r << "," << c;

    shell::ui::GameOverPanel* panel = form()->gameOverPanel();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(panel->blinkTimer()->isActive());
    EXPECT_EQ(panel->line(0)->text(), win.scoreLine);
    EXPECT_EQ(panel->line(1)->text(), "Time:    0:01:15");
    EXPECT_EQ(panel->geometry(), QRect(152, 52, 323, 205));
    // The clock is hidden again; Save As stays available for the won game.
    now = shell::DateTime::FromSeconds(now.seconds() + 10);
    form()->clockTick();
    EXPECT_EQ(action("mnuTime")->text(), "Time:  0:01:15");
    EXPECT_TRUE(action("mnuSAs")->isEnabled());

    // Saved a minute later, the won game keeps the time it was won in.
    now = shell::DateTime::FromSeconds(now.seconds() + 60);
    form()->clockTick();
    action("mnuSAs")->trigger();
    window->historyPanel()->pressOk();
    const auto history = fileText("History1.hst");
    ASSERT_TRUE(history);
    EXPECT_EQ(history->substr(24, 8), "00:01:15");
}

std::vector<int> FullOrderButOneSwap()
{
    std::vector<int> cards = FullOrderRows();
    std::swap(cards[0], cards[1]); // queen and king of spades traded in row 1
    return cards;
}

// Rows of one suit each in a jumble, but for the ace of spades and the queen of clubs, which lie
// in each other's row in column 13 (values adding to 13).
std::vector<int> ColoursButOneSwap()
{
    const int jumble[13] = {5, 13, 2, 7, 9, 11, 3, 10, 6, 4, 8, 12, 1};
    std::vector<int> cards;
    for (int block = 1; block <= 4; ++block)
        for (int v : jumble)
            cards.push_back(Card(block, v));
    // Row 1 ends with the ace of spades, row 2 holds its queen of clubs at column 12.
    std::swap(cards[12], cards[13 + 11]);
    return cards;
}

INSTANTIATE_TEST_SUITE_P(Orders, PellowWin,
                         ::testing::Values(WinCase{"Full", "mnuOrder(1)", FullOrderButOneSwap(), 101, 102,
                                                   "Score:    1                "},
                                           WinCase{"Colour", "mnuOrder(0)", ColoursButOneSwap(), 113, 212,
                                                   "Score:   1                "}),
                         [](const ::testing::TestParamInfo<WinCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(PellowWindow, HelpItemsOpenTheRulesViewerAndTheAboutBox)
{
    ASSERT_NE(window->helpWindows(), nullptr);
    action("mnuGR")->trigger();
    ASSERT_NE(window->helpWindows()->rulesViewer(), nullptr);
    action("mnuAbout")->trigger();
    ASSERT_NE(window->helpWindows()->aboutBox(), nullptr);
    // Both are children of the document area, beside the play form.
    EXPECT_TRUE(window->mdiArea()->isAncestorOf(window->helpWindows()->rulesViewer()));
    EXPECT_TRUE(window->mdiArea()->isAncestorOf(window->helpWindows()->aboutBox()));
}

TEST_F(PellowWindow, ExitClosesLikeTheCloseBox)
{
    QSignalSpy unloading(window.get(), &CardGameWindow::playFormUnloading);
    sounds.clear();
    action("mnEx")->trigger();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(unloading.count(), 1);
    EXPECT_EQ(sounds, std::vector<std::string>{"close voice1"});
}

TEST_F(PellowWindow, SaveAsStoresTheDealtGameAndOpenDealsItAgain)
{
    action("mnNG")->trigger();
    const auto stored = state().Layout;

    // A new player, then the game stored under the identifier New offered.
    action("mnuNpl")->trigger();
    auto* combo = window->findChild<QComboBox*>(QStringLiteral("Combo1"));
    ASSERT_NE(combo, nullptr);
    combo->setEditText(QStringLiteral("Anna"));
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Command3")), Qt::LeftButton);
    action("mnuSAs")->trigger();
    auto* text2 = window->findChild<QLineEdit*>(QStringLiteral("Text2"));
    ASSERT_NE(text2, nullptr);
    EXPECT_EQ(text2->text(), window->gameId());
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Command2(0)")), Qt::LeftButton);

    const std::string history = fileText("History1.hst").value_or("");
    ASSERT_EQ(history.size(), 417u + 2);
    EXPECT_EQ(history.substr(0, 16),
              (window->gameId() + QString(16, QLatin1Char(' '))).left(16).toStdString());
    EXPECT_EQ(history.substr(48, 16), "Anna            ");
    EXPECT_EQ(history.substr(104, 1), "0"); // one card set, as ticked at start-up

    // Another game, then the stored one opened from the list: the same deal again.
    action("mnNG")->trigger();
    action("mnOpen")->trigger();
    QWidget* row = window->findChild<QWidget*>(QStringLiteral("Text1(1)"));
    ASSERT_NE(row, nullptr);
    QTest::mouseClick(row, Qt::LeftButton);
    EXPECT_EQ(state().dealMode, cardswap::DealMode::Opened);
    EXPECT_EQ(state().CardCount, 52);
    EXPECT_EQ(state().Layout, stored);
    EXPECT_EQ(action("mnuID")->text(), QStringLiteral("Game ID: ") + window->gameId());
    EXPECT_EQ(visibleCards(), 52);

    // Closing the window keeps the new player as the current one.
    window->close();
    EXPECT_EQ(fileText("Players.cmb").value_or(""), "Anna,  0 \r\n");
}

TEST_F(PellowWindow, SaveAndSaveAsWaitForTheFirstDeal)
{
    EXPECT_FALSE(action("mnuSave")->isEnabled());
    EXPECT_FALSE(action("mnuSAs")->isEnabled());
    window->saveGame();
    EXPECT_FALSE(window->findChild<QWidget*>(QStringLiteral("Frame3"))->isVisible());
    action("mnNG")->trigger();
    EXPECT_TRUE(action("mnuSave")->isEnabled());
    action("mnuSave")->trigger();
    EXPECT_TRUE(window->findChild<QWidget*>(QStringLiteral("Frame3"))->isVisible());
}

TEST_F(PellowWindow, CloseDuringACommandWaitsForItsEnd)
{
    {
        shell::ui::Pacer::Busy busy(pacer);
        window->close();
        EXPECT_TRUE(window->isVisible());
    }
    QTest::qWait(0);
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->isVisible());
}

} // namespace

namespace {

class PellowTable : public PellowWindow {
protected:
    // Both scroll bars of the document area, as they show.
    std::pair<bool, bool> scrollBarsShown() const
    {
        QCoreApplication::processEvents();
        const QMdiArea* area = window->mdiArea();
        return {area->horizontalScrollBar()->isVisible(), area->verticalScrollBar()->isVisible()};
    }
};

TEST_F(PellowTable, ScrollBarsShowOnlyWhereACardIsOutOfReach)
{
    using Bars = std::pair<bool, bool>;
    QMdiArea* area = window->mdiArea();
    // The window's frame and menu bar leave the play form reaching past the window: the desktops
    // the sizes were made for had smaller ones. Here that is played by a lower window.
    auto lowerWindowOverEmptyTable = [&] {
        const QRect play = window->playWindow()->geometry();
        const int cardsBottom = play.top() + form()->cardsReach().bottom();
        const int viewBottom = (cardsBottom + play.bottom()) / 2;
        window->resize(window->width(), window->height() - (area->viewport()->height() - viewBottom));
        QCoreApplication::processEvents();
        ASSERT_GT(play.bottom(), area->viewport()->height());
    };
    window->resize(window->width(), window->height() / 2);
    EXPECT_EQ(scrollBarsShown(), Bars(false, false)); // no card yet
    for (const char* setItem : {"mnu2Sets(0)", "mnu2Sets(2)", "mnu2Sets(0)"}) {
        SCOPED_TRACE(setItem);
        action(setItem)->trigger();
        action("mnNG")->trigger();
        lowerWindowOverEmptyTable();
        EXPECT_EQ(scrollBarsShown(), Bars(false, false));
        // Nor does the wheel move the table where nothing is out of reach.
        const QPoint before = window->playWindow()->pos();
        QWheelEvent wheel(QPointF(50, 50), area->viewport()->mapToGlobal(QPointF(50, 50)), QPoint(),
                          QPoint(0, -240), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(area->viewport(), &wheel);
        EXPECT_EQ(window->playWindow()->pos(), before);
    }

    // A window too low for its cards can scroll to them; the width still holds them all.
    window->resize(window->width(), window->height() / 2);
    EXPECT_EQ(scrollBarsShown(), Bars(false, true));
    const QRect reach = form()->cardsReach();
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    EXPECT_LE(window->playWindow()->y() + reach.bottom(), area->viewport()->height());
}

TEST_F(PellowTable, ADoubleClickOnACardIsOneClick)
{
    action("mnNG")->trigger();
    const int n = state().TableGrid[2][3];
    const QPoint at = view()->viewport()->mapTo(window.get(), centreOf(n));
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, at);
    EXPECT_TRUE(form()->card(n)->border());
    EXPECT_EQ(state().selection.count, 1);
    // A click after it is a click again.
    click(n);
    EXPECT_FALSE(form()->card(n)->border());
    EXPECT_EQ(state().selection.count, 0);
}

TEST_F(PellowTable, FacesOfASizeNoLongerShownAreLetGo)
{
    action("mnNG")->trigger();
    form()->grab();
    EXPECT_EQ(form()->faces().sizeCount(), 1u);
    EXPECT_EQ(form()->faces().faceCount(), 52u);
    const double width = state().Image1[0].width;
    for (int step = 1; step <= 5; ++step) {
        window->resize(window->width() - 16, window->height());
        form()->grab();
    }
    EXPECT_LT(state().Image1[0].width, width);
    EXPECT_EQ(form()->faces().sizeCount(), 1u);
    EXPECT_EQ(form()->faces().faceCount(), 52u);
}

// A 3840 x 2160 screen starts the window 2880 pixels wide, 43200 twips: past 16 bits.
TEST_F(PellowTable, AWindowAsWideAsALargeScreenGivesGetsItsTable)
{
    window->resize(2880, window->height());
    action("mnu2Sets(2)")->trigger();
    action("mnNG")->trigger();
    const double b = std::nearbyint(window->frameGeometry().width() * 15 * 0.975);
    ASSERT_GT(b, 32767);
    EXPECT_EQ(form()->frame1()->width(), std::lround(b / 15));
    EXPECT_EQ(form()->frame1()->height(), std::lround(std::nearbyint(b * 0.8) / 15));
    const QRect reach = form()->cardsReach();
    EXPECT_GT(reach.width(), form()->frame1()->width() * 9 / 10);
    EXPECT_LE(reach.right(), form()->frame1()->geometry().right());
    EXPECT_EQ(visibleCards(), 104);
}

} // namespace
