/*
 * Drives a Murrel CardTable through shuffling, dealing, clicking and winning, with FixedRandom
 * supplying the draws and RecordingWindow noting what the table reports. Layout slots 1 to 52 hold
 * the top cards and 53 to 104 the targets; TableGrid and TargetGrid show the same slots as rows of
 * 13. A new deal goes through CardsTags, PrepareNew and LoadCards in that order, while tests that
 * need a known position use DealOpened. A target counts as covered when the top card in its cell
 * is its own number less 52.
 */
#include "TableFixture.h"
#include "cardswap/model/OpenedGame.h"

#include <algorithm>
#include <numeric>

namespace cardswap::test {
namespace {

std::vector<int> Range(int first, int count)
{
    std::vector<int> v(static_cast<std::size_t>(count));
    std::iota(v.begin(), v.end(), first);
    return v;
}

// A slot number serves directly as the offset because index 0 of the layout is spare: first 53 and
// count 52 take slots 53 to 104.
std::vector<int> Sorted(const Layout& layout, int first, int count)
{
    std::vector<int> v(layout.begin() + first, layout.begin() + first + count);
    std::sort(v.begin(), v.end());
    return v;
}

class MurrelShuffle : public ::testing::TestWithParam<std::vector<double>> {};

// Sorted slots that equal a plain range prove that each number of the pack occurs exactly once.
// The grids are then compared by slot: row 2, column 3 is slot 13 + 3 = 16, and its target is in
// slot 68.
TEST_P(MurrelShuffle, EachPackFillsItsOwnSlots)
{
    shell::FixedRandom random(GetParam());
    CardTable table(Edition::Murrel, random);
    RecordingWindow window;
    table.CardsTags();
    table.PrepareNew(Level::Expert);
    table.LoadCards(window, DesignFrame, true, {});
    EXPECT_EQ(Sorted(table.state.Layout, 1, 52), Range(1, 52));
    EXPECT_EQ(Sorted(table.state.Layout, 53, 52), Range(53, 52));
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= Columns; ++c) {
            EXPECT_EQ(table.state.TableGrid[r][c], table.state.Layout[(r - 1) * 13 + c]);
            EXPECT_EQ(table.state.TargetGrid[r][c], table.state.Layout[52 + (r - 1) * 13 + c]);
        }
}

INSTANTIATE_TEST_SUITE_P(Sequences, MurrelShuffle,
                         ::testing::Values(std::vector<double>{0.0}, std::vector<double>{0.999999},
                                           std::vector<double>{0.5, 0.25, 0.999, 0.0, 0.77},
                                           std::vector<double>{0.31, 0.62, 0.93, 0.14}));

TEST(MurrelShuffleOrder, TargetDrawsStartAtSlot53)
{
    // Both packs draw their last slot every time and wrap to the first slot of their own range.
    shell::FixedRandom random({0.999999});
    CardTable table(Edition::Murrel, random);
    RecordingWindow window;
    table.CardsTags();
    table.PrepareNew(Level::Expert);
    table.LoadCards(window, DesignFrame, true, {});
    // Card 1 takes slot 52. Card 2 draws the same slot, finds it taken and goes on to slot 1.
    EXPECT_EQ(table.state.Layout[52], 1);
    EXPECT_EQ(table.state.Layout[1], 2);
    // The same for the targets: 53 takes slot 104 and 54 wraps to slot 53, not to slot 1, where
    // the top cards lie.
    EXPECT_EQ(table.state.Layout[104], 53);
    EXPECT_EQ(table.state.Layout[53], 54);
}

struct LevelDeal {
    const char* name;
    Level level;
    int levelCards;
    int shown; // cards that cost the sound and the pause
};

// GoogleTest finds this overload through the namespace of LevelDeal, so the two must stay
// together; without it a failure would print the bytes of the struct.
void PrintTo(const LevelDeal& c, std::ostream* os)
{
    *os << c.name;
}

class MurrelDeal : public ::testing::TestWithParam<LevelDeal> {};

// The sound and the pause come once for each visible card, the 52 top cards plus the targets in
// play, so Beginner costs 52 + 13 = 65. PrepareNew already sets LevelCards, before LoadCards
// deals.
TEST_P(MurrelDeal, ShowsOnlyTheTargetsInPlayAndPutsTheTopCardsInFront)
{
    const LevelDeal& c = GetParam();
    shell::FixedRandom random({0.4, 0.1, 0.8});
    CardTable table(Edition::Murrel, random);
    RecordingWindow window;
    table.CardsTags();
    table.PrepareNew(c.level);
    EXPECT_EQ(table.state.LevelCards, c.levelCards);
    table.LoadCards(window, DesignFrame, true, {});

    EXPECT_EQ(window.distributions, c.shown);
    EXPECT_EQ(window.count("pause 0.002000"), c.shown);
    int highestTarget = 0;
    for (int r = 1; r <= 4; ++r)
        for (int col = 1; col <= Columns; ++col) {
            // The grid holds a card number, and that number is also the index into Image1.
            const CardImage& target = table.state.Image1[table.state.TargetGrid[r][col]];
            EXPECT_TRUE(target.loaded);
            // With 26 level cards, 26 / 13 = 2, so rows 1 and 2 are visible. Hidden targets are
            // loaded all the same.
            EXPECT_EQ(target.visible, r <= c.levelCards / 13);
            highestTarget = std::max(highestTarget, target.z);
        }
    for (int n = 1; n <= 52; ++n) {
        EXPECT_TRUE(table.state.Image1[n].visible);
        // The comparison takes in hidden targets too, so no top card can lie behind a target, in
        // play or not.
        EXPECT_GT(table.state.Image1[n].z, highestTarget);
        EXPECT_EQ(table.state.Image1[n].picture, n);
        EXPECT_EQ(table.state.Image1[n + 52].picture, n + 52);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, MurrelDeal,
                         ::testing::Values(LevelDeal{"Beginner", Level::Beginner, 13, 65},
                                           LevelDeal{"Intermediate", Level::Intermediate, 26, 78},
                                           LevelDeal{"Expert", Level::Expert, 52, 104}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MurrelDealOrder, HiddenTargetsCostNothing)
{
    shell::FixedRandom random({0.0});
    CardTable table(Edition::Murrel, random);
    RecordingWindow window;
    table.CardsTags();
    table.PrepareNew(Level::Beginner);
    table.LoadCards(window, DesignFrame, true, {});
    // All-zero draws deal in order: slot 53 holds target 53, slot 66 (row 2) target 66.
    const auto at = [&](const std::string& e) {
        return std::find(window.events.begin(), window.events.end(), e);
    };
    const auto shownTarget = at("changed 53");
    ASSERT_NE(shownTarget, window.events.end());
    EXPECT_EQ(*(shownTarget + 1), "dist");
    // Beginner keeps targets 53 to 65 in play, so 66 is the first hidden one. The next card's
    // event follows it at once, with no "dist" or pause between them.
    const auto hiddenTarget = at("changed 66");
    ASSERT_NE(hiddenTarget, window.events.end());
    EXPECT_EQ(*(hiddenTarget + 1), "changed 67");
}

// One screen and frame size with the card size expected from it, and the expected place of the
// target in one cell.
struct MurrelGeometryCase {
    const char* name;
    DealGeometry geometry;
    double width, height;
    int row, column;
    double targetLeft, targetTop;
};
// The case's name in the test list and in failure messages.
void PrintTo(const MurrelGeometryCase& c, std::ostream* os)
{
    *os << c.name;
}

class MurrelGeometry : public ::testing::TestWithParam<MurrelGeometryCase> {};

// Image1[0] carries the card size common to the deal. Both cards are looked up through the grids,
// so the check holds for whatever cards the cell received. The top card is offset by 100k and
// 300k, which at k = 1.875 is 187.5 to the right and 562.5 down.
TEST_P(MurrelGeometry, TopCardsLieRightOfAndBelowTheirTargets)
{
    const MurrelGeometryCase& c = GetParam();
    shell::FixedRandom random({0.0});
    CardTable table(Edition::Murrel, random);
    RecordingWindow window;
    table.CardsTags();
    table.PrepareNew(Level::Expert);
    table.LoadCards(window, c.geometry, true, {});
    const double k = c.geometry.screenWidth / 15360;
    // The expected numbers are rounded to six decimals, so the comparison needs a tolerance.
    EXPECT_NEAR(table.state.Image1[0].width, c.width, 1e-3);
    EXPECT_NEAR(table.state.Image1[0].height, c.height, 1e-3);
    const CardImage& target = table.state.Image1[table.state.TargetGrid[c.row][c.column]];
    const CardImage& top = table.state.Image1[CardAt(table, c.row, c.column)];
    EXPECT_NEAR(target.left, c.targetLeft, 1e-3);
    EXPECT_NEAR(target.top, c.targetTop, 1e-3);
    EXPECT_NEAR(top.left, c.targetLeft + 100 * k, 1e-3);
    EXPECT_NEAR(top.top, c.targetTop + 300 * k, 1e-3);
}

// Worked by hand, k = screen width / 15360: w = (FW - 400k) / 13 - 160k, h = (FH - 400k) / 4 - 550k;
// target at 50k + (160k + w)(c - 1), 50k + (450k + h)(r - 1).
//  k = 1, frame 12795 x 7425: w = 12395 / 13 - 160 = 793.461538, h = 7025 / 4 - 550 = 1206.25;
//    (2, 3): left 50 + 953.461538 x 2 = 1956.923077, top 50 + 1656.25 = 1706.25.
//  k = 1.875, frame 28800 x 10000: w = 28050 / 13 - 300 = 1857.692308, h = 9250 / 4 - 1031.25 = 1281.25;
//    (4, 13): left 93.75 + 2157.692308 x 12 = 25986.057692, top 93.75 + 2125 x 3 = 6468.75.
INSTANTIATE_TEST_SUITE_P(
    Widths, MurrelGeometry,
    ::testing::Values(
        MurrelGeometryCase{"At1024", {12795, 7425, 15360}, 793.461538, 1206.25, 2, 3, 1956.923077, 1706.25},
        MurrelGeometryCase{
            "At1920", {28800, 10000, 28800}, 1857.692308, 1281.25, 4, 13, 25986.057692, 6468.75}),
    [](const auto& info) { return info.param.name; });

// Every top card on its twin: slot s holds card s in both layers.
Layout Twins()
{
    return IdentityLayout(104);
}

struct CoverCase {
    const char* name;
    int slotA, slotB;        // front slots traded before the deal; 0: none
    int highestWinningLevel; // 0: no level wins
};
// The case's name in the test list and in failure messages.
void PrintTo(const CoverCase& c, std::ostream* os)
{
    *os << c.name;
}

class Covering : public ::testing::TestWithParam<CoverCase> {};

// Each grid is tried at four levels, because a wrong card matters only while its row is in play.
// Trading slots 40 and 41 spoils row 4: levels 13, 26 and 39 still win and 52 does not.
TEST_P(Covering, OnlyTheRowsInPlayDecide)
{
    const CoverCase& c = GetParam();
    for (int level : {13, 26, 39, 52}) {
        SCOPED_TRACE(level);
        shell::FixedRandom random({0.0});
        CardTable table(Edition::Murrel, random);
        RecordingWindow window;
        Layout layout = Twins();
        if (c.slotA)
            std::swap(layout[c.slotA], layout[c.slotB]);
        table.state.LevelCards = level;
        DealOpened(table, window, layout, std::nullopt, true);
        table.CheckFinish1(window);

        EXPECT_EQ(window.gameOvers.size(), level <= c.highestWinningLevel ? 1u : 0u);
        for (int r = 1; r <= 4; ++r)
            for (int col = 1; col <= Columns; ++col) {
                const int target = table.state.TargetGrid[r][col];
                // Target 53 under card 1 gives 53 - 1 = 52 and is covered; under card 2 it gives
                // 51 and is not.
                const bool uncovered = target - CardAt(table, r, col) != 52;
                // CheckFinish1 leaves a target visible only if its row is in play and its twin is
                // not on it, whether or not the game was won.
                EXPECT_EQ(table.state.Image1[target].visible, r <= level / 13 && uncovered) << target;
            }
    }
}

// The last two cases show that nothing short of the exact card covers a target. Slots 1 and 14
// trade cards of equal value, slots 1 and 2 trade neighbours in one suit, and each trade spoils
// row 1, which is in play at each level.
INSTANTIATE_TEST_SUITE_P(
    Grids, Covering,
    ::testing::Values(CoverCase{"AllTwins", 0, 0, 52}, CoverCase{"Row4Traded", 40, 41, 39},
                      CoverCase{"Row3Traded", 27, 28, 26}, CoverCase{"Row2Traded", 14, 15, 13},
                      CoverCase{"OtherSuitSameValue", 1, 14, 0}, CoverCase{"SameSuitOtherValue", 1, 2, 0}),
    [](const auto& info) { return info.param.name; });

class MurrelPlay : public ::testing::Test {
protected:
    void SetUp() override
    {
        table.state.LevelCards = 52;
        DealOpened(table, window, Twins(), std::nullopt, true);
        // Drops what the deal recorded, so the counts in the tests start with the first click.
        window.clear();
    }
    bool shown(int n) const { return table.state.Image1[n].visible; }

    // Must be declared before table, which is constructed from it; members are initialised in the
    // order of their declaration.
    shell::FixedRandom random{{0.0}};
    CardTable table{Edition::Murrel, random};
    RecordingWindow window;
};

TEST_F(MurrelPlay, CoveredTargetsShowUntilTheFirstSwapAndReappearWhenUncoveredAfterAWin)
{
    // All twins already lie on their targets here, yet the deal hides none: the covering test
    // comes with a swap.
    for (int n = 53; n <= 104; ++n)
        EXPECT_TRUE(shown(n));

    // Spade ace and two trade places: their targets are uncovered, all others disappear.
    table.Click(window, 1, Order::Full);
    table.Click(window, 2, Order::Full);
    EXPECT_TRUE(shown(53));
    EXPECT_TRUE(shown(54));
    EXPECT_FALSE(shown(55));
    EXPECT_FALSE(shown(104));
    EXPECT_TRUE(window.gameOvers.empty());

    // Cards are clicked by number, wherever they lie, so the same two clicks trade them back. This
    // second swap covers all targets again, hence the score of 2 in the message.
    table.Click(window, 1, Order::Full);
    table.Click(window, 2, Order::Full);
    ASSERT_EQ(window.gameOvers.size(), 1u);
    EXPECT_EQ(window.gameOvers[0].first, "Score:   2" + std::string(16, ' '));
    EXPECT_EQ(window.gameOvers[0].second, "Time:    0:00:00");
    EXPECT_TRUE(table.state.ClockHidden);
    for (int n = 53; n <= 104; ++n)
        EXPECT_FALSE(shown(n));
    // No card leaves the table.
    for (int n = 1; n <= 52; ++n)
        EXPECT_TRUE(shown(n));

    // After the win swaps still count and test again.
    table.Click(window, 1, Order::Full);
    table.Click(window, 2, Order::Full);
    EXPECT_TRUE(shown(53));
    EXPECT_TRUE(shown(54));
    EXPECT_EQ(table.state.Score, 3);
    EXPECT_EQ(window.gameOvers.size(), 1u);
    // The fourth swap wins again, which shows that one win does not block the next. Four swaps
    // have reported four scores since the fixture cleared the window.
    table.Click(window, 2, Order::Full);
    table.Click(window, 1, Order::Full);
    EXPECT_EQ(window.gameOvers.size(), 2u);
    EXPECT_EQ(window.count("score"), 4);
}

// A saved won game keeps the time it was won in while the clock runs on; a swap that uncovers a
// target takes the game back into play, and its time runs again.
TEST_F(MurrelPlay, AWonGameStoresTheTimeOfItsWin)
{
    const shell::DateTime start = table.state.StartTime;
    // Reads the time as a save would, through StoredGameOf, and not from the clock fields
    // directly.
    auto stored = [this] {
        return cardswap::StoredGameOf(Edition::Murrel, table.state, "Anna", table.state.StartTime).elapsed;
    };
    table.ClockTick(shell::DateTime::FromSeconds(start.seconds() + 40));
    table.Click(window, 1, Order::Full);
    table.Click(window, 2, Order::Full);
    table.Click(window, 1, Order::Full);
    table.Click(window, 2, Order::Full);
    ASSERT_EQ(window.gameOvers.size(), 1u);
    table.ClockTick(shell::DateTime::FromSeconds(start.seconds() + 100));
    EXPECT_EQ(stored().seconds(), 40);

    // The time taken up again is the whole time since the start, 100 seconds, and not the 40 of
    // the win.
    table.Click(window, 1, Order::Full);
    table.Click(window, 2, Order::Full);
    EXPECT_EQ(stored().seconds(), 100);
}

// A click on a target is ignored both with nothing selected and as the second card, where the ace
// stays selected and no swap is counted. Selection slots count from 1.
TEST_F(MurrelPlay, TargetsSelectNothing)
{
    table.Click(window, 60, Order::Full);
    EXPECT_EQ(table.state.selection.count, 0);
    EXPECT_FALSE(table.state.Image1[60].selected);

    table.Click(window, 1, Order::Full);
    table.Click(window, 53, Order::Full);
    EXPECT_EQ(table.state.selection.count, 1);
    EXPECT_EQ(table.state.selection.slot[1].image, 1);
    EXPECT_TRUE(table.state.Image1[1].selected);
    EXPECT_FALSE(table.state.Image1[53].selected);
    EXPECT_EQ(table.state.Score, 0);
}

TEST_F(MurrelPlay, IllegalPairKeepsTheFirstCard)
{
    // Spade ace (1,1) and club seven (2,7): unrelated.
    table.Click(window, 1, Order::Full);
    // 20 = 13 + 7, so the card lies in row 2, column 7 and shares neither row nor column with the
    // ace.
    table.Click(window, 20, Order::Full);
    EXPECT_EQ(table.state.selection.count, 1);
    EXPECT_TRUE(table.state.Image1[1].selected);
    EXPECT_FALSE(table.state.Image1[20].selected);
    EXPECT_TRUE(window.gameOvers.empty());
}

TEST_F(MurrelPlay, HintsShowNoSuitPanelButZoomAndPointer)
{
    table.Click(window, 1, Order::Full);
    const HoverHints over = table.MouseOver(53, 10, 10, true);
    EXPECT_FALSE(over.suitPanelShown);
    EXPECT_TRUE(over.zoomShown);
    EXPECT_EQ(over.zoomPicture, 53);
    // The ace's own target lies in its cell, which counts as the same row first.
    EXPECT_EQ(over.pointer, Pointer::SizeWE);
    // Card 14 lies in row 2, column 1, directly below the selected ace, so the pointer turns to
    // the vertical one.
    EXPECT_EQ(table.MouseOver(14, 10, 10, false).pointer, Pointer::SizeNS);
}

// The deal is shuffled so that a card's number and its slot need not agree; the tooltip gives the
// number of the card, for a top card and for a target alike.
TEST(MurrelTooltip, ShowsTheCardNumberOfItsCell)
{
    shell::FixedRandom random({0.71, 0.02, 0.55, 0.38, 0.9, 0.13});
    CardTable table(Edition::Murrel, random);
    RecordingWindow window;
    table.CardsTags();
    table.PrepareNew(Level::Expert);
    table.LoadCards(window, DesignFrame, true, {});
    EXPECT_EQ(table.MouseOver(17, 10, 10, false).tooltip, "17");
    EXPECT_EQ(table.MouseOver(69, 10, 10, false).tooltip, "69");
}

// Reading is wider than writing needs: '3' gives 39, and digits that name no level, or a blank,
// fall back to all 52 cards.
TEST(MurrelLevels, RecordDigits)
{
    const std::vector<std::pair<char, int>> cases = {{'1', 13}, {'2', 26}, {'3', 39}, {'4', 52},
                                                     {'0', 52}, {'5', 52}, {' ', 52}};
    for (const auto& [digit, cards] : cases)
        EXPECT_EQ(LevelCardsFromDigit(digit), cards) << digit;
    EXPECT_EQ(LevelDigit(13), '1');
    EXPECT_EQ(LevelDigit(26), '2');
    EXPECT_EQ(LevelDigit(52), '4');
}

} // namespace
} // namespace cardswap::test
