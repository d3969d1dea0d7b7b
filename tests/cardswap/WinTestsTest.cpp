#include "TableFixture.h"

#include <algorithm>

namespace cardswap::test {
namespace {

const std::string Sixteen(16, ' ');

// The cards of suit block s (1..4) in pack p (0 first, 1 second) with the given values.
std::vector<int> Cards(int pack, int suit, std::vector<int> values)
{
    for (int& v : values)
        v += 52 * pack + 13 * (suit - 1);
    return values;
}

std::vector<int> Concat(std::vector<int> a, const std::vector<int>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Kings to aces, as a won row lies.
std::vector<int> Descending()
{
    return {13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
}

std::vector<int> RowValues(const CardTable& table, int row)
{
    std::vector<int> values;
    for (int c = 1; c <= Columns; ++c)
        values.push_back((CardAt(table, row, c) - 1) % 13 + 1);
    return values;
}

std::vector<int> RowCards(const CardTable& table, int row)
{
    std::vector<int> cards;
    for (int c = 1; c <= Columns; ++c)
        cards.push_back(CardAt(table, row, c));
    return cards;
}

class WinTests : public ::testing::Test {
protected:
    void deal(const Layout& layout, CardSetOption option, bool secondDesign)
    {
        DealOpened(table, window, layout, option, secondDesign, start);
        window.clear();
    }
    // Every card hidden, and each one taken off with the sound and the given pause, row by row.
    void expectRemoved(int rows, double pauseSeconds)
    {
        std::vector<std::string> expected;
        for (int r = 1; r <= rows; ++r)
            for (int c = 1; c <= Columns; ++c) {
                EXPECT_FALSE(table.state.Image1[CardAt(table, r, c)].visible);
                expected.push_back("changed " + std::to_string(CardAt(table, r, c)));
                expected.push_back("rem");
                expected.push_back("pause " + std::to_string(pauseSeconds));
            }
        expected.push_back("gameover");
        ASSERT_GE(window.events.size(), expected.size());
        EXPECT_EQ(std::vector<std::string>(window.events.end() - static_cast<long>(expected.size()),
                                           window.events.end()),
                  expected);
        EXPECT_TRUE(table.state.ClockHidden);
        EXPECT_TRUE(table.state.GameFinished);
        EXPECT_FALSE(table.state.NoScore);
    }

    const shell::DateTime start = shell::DateTime::FromParts(2024, 5, 1, 10, 0, 0);
    shell::FixedRandom random{{0.0}};
    CardTable table{Edition::Pellow, random};
    RecordingWindow window;
};

TEST_F(WinTests, FullOrderWonByTheLastSwap)
{
    // One pack in full order but for the queen and king of spades at the front of row 1.
    std::vector<std::vector<int>> rows;
    for (int s = 1; s <= 4; ++s)
        rows.push_back(Cards(0, s, Descending()));
    std::swap(rows[0][0], rows[0][1]);
    deal(LayoutOfRows(rows), CardSetOption::OneSet, false);
    table.ClockTick(shell::DateTime::FromParts(2024, 5, 1, 11, 2, 3));

    table.Click(window, 12, Order::Full);
    table.Click(window, 13, Order::Full);
    ASSERT_EQ(window.gameOvers.size(), 1u);
    EXPECT_EQ(window.gameOvers[0].first, "Score:    1" + Sixteen);
    EXPECT_EQ(window.gameOvers[0].second, "Time:    1:02:03");
    EXPECT_EQ(window.removals, 52);
    expectRemoved(4, 0.02);
}

TEST_F(WinTests, FullOrderNeedsOneDeckPerRow)
{
    // Two different packs in full order, except that rows 1 and 5 trade their lower spades: both run
    // from king to ace in one suit but mix the decks.
    std::vector<std::vector<int>> rows;
    for (int p = 0; p < 2; ++p)
        for (int s = 1; s <= 4; ++s)
            rows.push_back(Cards(p, s, Descending()));
    std::swap_ranges(rows[0].begin() + 7, rows[0].end(), rows[4].begin() + 7);
    deal(LayoutOfRows(rows), CardSetOption::TwoDifferent, true);
    table.CheckFinish(window);
    EXPECT_FALSE(table.state.GameFinished);
    EXPECT_TRUE(window.events.empty());

    // Shown with the first design only, every card carries deck letter w: the same rows are won.
    deal(LayoutOfRows(rows), CardSetOption::TwoSimilar, false);
    table.state.Score = 12;
    table.CheckFinish(window);
    ASSERT_EQ(window.gameOvers.size(), 1u);
    EXPECT_EQ(window.gameOvers[0].first, "Score:    12" + Sixteen);
    EXPECT_EQ(window.removals, 104);
    expectRemoved(8, 0.02);
}

TEST_F(WinTests, FullOrderRefusesABrokenRun)
{
    std::vector<std::vector<int>> rows;
    for (int s = 1; s <= 4; ++s)
        rows.push_back(Cards(0, s, Descending()));
    // Column 13 holds the two instead of the ace: the run breaks only at the last pair.
    std::swap(rows[3][11], rows[3][12]);
    deal(LayoutOfRows(rows), CardSetOption::OneSet, false);
    table.CheckFinish(window);
    EXPECT_FALSE(table.state.GameFinished);
    EXPECT_TRUE(window.gameOvers.empty());
}

TEST_F(WinTests, ColourOrderOnePackIsSortedWithoutScoring)
{
    // Each row one suit from ace to king, but the aces of spades and clubs have traded rows.
    std::vector<std::vector<int>> rows;
    for (int s = 1; s <= 4; ++s)
        rows.push_back(Cards(0, s, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    std::swap(rows[0][0], rows[1][0]);
    deal(LayoutOfRows(rows), CardSetOption::OneSet, false);

    table.Click(window, 14, Order::ColourOnly);
    table.Click(window, 1, Order::ColourOnly);

    for (int s = 1; s <= 4; ++s)
        EXPECT_EQ(RowCards(table, s), Cards(0, s, Descending()));
    ExpectTagsMatchGrid(table, 4);
    EXPECT_EQ(table.state.Score, 1);
    EXPECT_EQ(window.count("score"), 1);
    ASSERT_EQ(window.gameOvers.size(), 1u);
    EXPECT_EQ(window.gameOvers[0].first, "Score:   1" + Sixteen);
    EXPECT_EQ(window.gameOvers[0].second, "Time:    0:00:00");
    // The completion's swaps pause before the removal starts.
    const auto firstRemoval = std::find(window.events.begin(), window.events.end(), "rem");
    EXPECT_GT(std::count(window.events.begin(), firstRemoval, "pause 0.005000"), 0);
    expectRemoved(4, 0.005);
}

TEST_F(WinTests, ColourOrderTwoDifferentPacksEndsInFullOrder)
{
    // Rows by suit V, F, V, F, D, H, D, H; the earlier row of a suit holds the first pack's low cards
    // and the second pack's high ones, the later row the rest, each in a scrambled order.
    const int suitOfRow[8] = {1, 2, 1, 2, 3, 4, 3, 4};
    const std::vector<int> low = {1, 2, 3, 4, 5, 6};
    const std::vector<int> high = {7, 8, 9, 10, 11, 12, 13};
    std::vector<std::vector<int>> rows;
    for (int r = 0; r < 8; ++r) {
        const bool earlier = r == 0 || r == 1 || r == 4 || r == 5;
        std::vector<int> row = earlier ? Concat(Cards(0, suitOfRow[r], low), Cards(1, suitOfRow[r], high))
                                       : Concat(Cards(1, suitOfRow[r], low), Cards(0, suitOfRow[r], high));
        std::vector<int> scrambled(13);
        for (int c = 0; c < 13; ++c)
            scrambled[static_cast<std::size_t>((5 * c + 3 + r) % 13)] = row[static_cast<std::size_t>(c)];
        rows.push_back(scrambled);
    }
    deal(LayoutOfRows(rows), CardSetOption::TwoDifferent, true);
    table.state.Score = 40;

    table.CheckFinish1(window);

    for (int r = 0; r < 8; ++r) {
        const bool earlier = r == 0 || r == 1 || r == 4 || r == 5;
        EXPECT_EQ(RowCards(table, r + 1), Cards(earlier ? 0 : 1, suitOfRow[r], Descending()))
            << "row " << r + 1;
    }
    ExpectTagsMatchGrid(table, 8);
    EXPECT_EQ(table.state.Score, 40);
    ASSERT_EQ(window.gameOvers.size(), 1u);
    EXPECT_EQ(window.gameOvers[0].first, "Score:   40" + Sixteen);
    expectRemoved(8, 0.005);
}

TEST_F(WinTests, ColourOrderTwoSimilarPacksOnlySortsEachRow)
{
    // Row 1 holds spades 1-7 of the first pack and 1-6 of the second: two cards of most values.
    std::vector<std::vector<int>> rows;
    for (int s = 1; s <= 4; ++s) {
        rows.push_back(Concat(Cards(0, s, {1, 2, 3, 4, 5, 6, 7}), Cards(1, s, {1, 2, 3, 4, 5, 6})));
        rows.push_back(Concat(Cards(1, s, {7, 8, 9, 10, 11, 12, 13}), Cards(0, s, {8, 9, 10, 11, 12, 13})));
    }
    deal(LayoutOfRows(rows), CardSetOption::TwoSimilar, false);
    std::vector<std::vector<int>> before;
    for (int r = 1; r <= 8; ++r) {
        before.push_back(RowCards(table, r));
        std::sort(before.back().begin(), before.back().end());
    }

    table.CheckFinish1(window);

    const std::vector<int> lowRow = {7, 6, 6, 5, 5, 4, 4, 3, 3, 2, 2, 1, 1};
    const std::vector<int> highRow = {13, 13, 12, 12, 11, 11, 10, 10, 9, 9, 8, 8, 7};
    for (int r = 1; r <= 8; ++r) {
        EXPECT_EQ(RowValues(table, r), r % 2 ? lowRow : highRow) << "row " << r;
        // No card left its row.
        std::vector<int> after = RowCards(table, r);
        std::sort(after.begin(), after.end());
        EXPECT_EQ(after, before[static_cast<std::size_t>(r - 1)]);
    }
    ExpectTagsMatchGrid(table, 8);
    EXPECT_EQ(table.state.Score, 0);
    ASSERT_EQ(window.gameOvers.size(), 1u);
    EXPECT_EQ(window.gameOvers[0].first, "Score:   0" + Sixteen);
    expectRemoved(8, 0.005);
}

TEST_F(WinTests, ColourOrderRefusesAMixedRow)
{
    std::vector<std::vector<int>> rows;
    for (int s = 1; s <= 4; ++s)
        rows.push_back(Cards(0, s, Descending()));
    std::swap(rows[2][12], rows[3][12]);
    deal(LayoutOfRows(rows), CardSetOption::OneSet, false);
    table.CheckFinish1(window);
    EXPECT_FALSE(table.state.GameFinished);
    EXPECT_FALSE(table.state.NoScore);
    EXPECT_TRUE(window.events.empty());
}

TEST_F(WinTests, AfterAWinSwapsRunNoWinTestUntilTheNextDeal)
{
    std::vector<std::vector<int>> rows;
    for (int s = 1; s <= 4; ++s)
        rows.push_back(Cards(0, s, Descending()));
    deal(LayoutOfRows(rows), CardSetOption::OneSet, false);
    table.CheckFinish(window);
    ASSERT_TRUE(table.state.GameFinished);
    window.clear();

    // Cards taken off the table take no clicks.
    table.Click(window, 13, Order::Full);
    EXPECT_EQ(table.state.selection.count, 0);

    // A new game counts from 0 and tests again.
    table.PrepareNew(CardSetOption::OneSet);
    table.state.dealMode = DealMode::Opened;
    std::swap(rows[0][0], rows[0][1]);
    table.state.Layout = LayoutOfRows(rows);
    table.LoadCards(window, DesignFrame, false, start);
    window.clear();
    table.Click(window, 12, Order::Full);
    table.Click(window, 13, Order::Full);
    ASSERT_EQ(window.gameOvers.size(), 1u);
    EXPECT_EQ(window.gameOvers[0].first, "Score:    1" + Sixteen);
}

} // namespace
} // namespace cardswap::test
