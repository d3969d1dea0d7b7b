#include "TableFixture.h"

#include <algorithm>
#include <numeric>

namespace cardswap::test {
namespace {

class PellowOne : public ::testing::Test {
protected:
    shell::FixedRandom random{{0.62, 0.07, 0.85, 0.33}};
    CardTable table{Edition::PellowOne, random};
    RecordingWindow window;
};

TEST_F(PellowOne, AlwaysDealsTwoPacksAndKeepsNoOption)
{
    table.CardsTags();
    table.PrepareNew(CardSetOption::OneSet);
    EXPECT_EQ(table.state.CardCount, 104);
    EXPECT_FALSE(table.state.TableOption);
    table.LoadCards(window, DesignFrame, false, {});

    std::vector<int> dealt(table.state.Layout.begin() + 1, table.state.Layout.end());
    std::sort(dealt.begin(), dealt.end());
    std::vector<int> all(104);
    std::iota(all.begin(), all.end(), 1);
    EXPECT_EQ(dealt, all);
    EXPECT_EQ(window.distributions, 104);
    // "Two Similar" chosen: the second pack shows the first design, again at the next New.
    for (int deal = 0; deal < 2; ++deal) {
        for (int n = 53; n <= 104; ++n)
            EXPECT_EQ(table.state.Image1[n].picture, n - 52);
        table.PrepareNew(std::nullopt);
        table.LoadCards(window, DesignFrame, false, {});
    }
}

TEST_F(PellowOne, DealIgnoresTheScreenScale)
{
    // Worked by hand: w = (10005 - 400) / 13 - 20 = 718.846154, h = (6435 - 400) / 8 - 30 = 724.375;
    // (8, 13): left 200 + 738.846154 x 12 = 9066.153846, top 200 + 744.375 x 7 = 5410.625.
    for (double screen : {15360.0, 28800.0}) {
        DealOpened(table, window, IdentityLayout(104), std::nullopt, true, {}, {10005, 6435, screen});
        EXPECT_NEAR(table.state.Image1[0].width, 718.846154, 1e-3);
        EXPECT_NEAR(table.state.Image1[0].height, 724.375, 1e-3);
        EXPECT_NEAR(table.state.Image1[104].left, 9066.153846, 1e-3);
        EXPECT_NEAR(table.state.Image1[104].top, 5410.625, 1e-3);
        EXPECT_NEAR(table.state.Image1[1].left, 200, 1e-9);
    }
}

struct OneResizeCase {
    const char* name;
    double mainWidth, mainHeight, playTop;
    int formWidth, formHeight;
    double width, height;
    int row, column;
    double left, top;
};
// The case's name in the test list and in failure messages.
void PrintTo(const OneResizeCase& c, std::ostream* os)
{
    *os << c.name;
}

class PellowOneResize : public ::testing::TestWithParam<OneResizeCase> {};

TEST_P(PellowOneResize, SizesWithoutTheScreenScale)
{
    const OneResizeCase& c = GetParam();
    shell::FixedRandom random({0.0});
    CardTable table(Edition::PellowOne, random);
    RecordingWindow window;
    DealOpened(table, window, IdentityLayout(104), std::nullopt, true);
    const auto size = table.Resize(window, c.mainWidth, c.mainHeight, c.playTop, 28800);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, c.formWidth);
    EXPECT_EQ(size->height, c.formHeight);
    EXPECT_NEAR(table.state.Image1[0].width, c.width, 1e-3);
    EXPECT_NEAR(table.state.Image1[0].height, c.height, 1e-3);
    const CardImage& card = table.state.Image1[CardAt(table, c.row, c.column)];
    EXPECT_NEAR(card.left, c.left, 1e-3);
    EXPECT_NEAR(card.top, c.top, 1e-3);
}

// Worked by hand: a = [W x 0.95], b = [a x 0.8], c = [(H - top) x 0.92], e = [c x 1.25]; the form is
// min(a, e) by min(c, b); w = (width - 50) / 13 - 20, h = (height - 400) / 8 - 20.
//  12000 x 9000, top 100: a = 11400, b = 9120, c = [8188] = 8188, e = [10235] = 10235: 10235 x 8188;
//    w = 10185 / 13 - 20 = 763.461538, h = 7788 / 8 - 20 = 953.5;
//    (8, 13): left 50 + 783.461538 x 12 = 9451.538462, top 973.5 x 7 = 6814.5.
//  9000 x 12000, top 0: a = 8550, b = 6840, c = 11040, e = 13800: 8550 x 6840;
//    w = 8500 / 13 - 20 = 633.846154, h = 6440 / 8 - 20 = 785; (2, 2): left 703.846154, top 805.
//  12000 x 8698, top 0: c = [8002.16] = 8002, e = [10002.5] = 10002 (half to even): 10002 x 8002;
//    w = 9952 / 13 - 20 = 745.538462, h = 7602 / 8 - 20 = 930.25; (1, 1): left 50, top 0.
//  48960 x 30780, top 100 (a 3840 x 2160 screen): a = 46512, b = 37210, c = [28225.6] = 28226,
//    e = [35282.5] = 35282, past 16 bits: 35282 x 28226; w = 35232 / 13 - 20 = 2690.153846,
//    h = 27826 / 8 - 20 = 3458.25; (8, 13): left 50 + 2710.153846 x 12 = 32571.846154, top 24347.75.
INSTANTIATE_TEST_SUITE_P(Sizes, PellowOneResize,
                         ::testing::Values(OneResizeCase{"WidthFromHeight", 12000, 9000, 100, 10235, 8188,
                                                         763.461538, 953.5, 8, 13, 9451.538462, 6814.5},
                                           OneResizeCase{"HeightFromWidth", 9000, 12000, 0, 8550, 6840,
                                                         633.846154, 785, 2, 2, 703.846154, 805},
                                           OneResizeCase{"HalfToEven", 12000, 8698, 0, 10002, 8002,
                                                         745.538462, 930.25, 1, 1, 50, 0},
                                           OneResizeCase{"At3840", 48960, 30780, 100, 35282, 28226,
                                                         2690.153846, 3458.25, 8, 13, 32571.846154,
                                                         24347.75}),
                         [](const auto& info) { return info.param.name; });

TEST_F(PellowOne, TooltipCountsTheSuitsOfTheCardsRow)
{
    // Row 1: three spades, four clubs, six diamonds, no hearts; the other cards fill the rows below.
    std::vector<int> row1 = {1, 2, 3, 14, 15, 16, 17, 27, 28, 29, 30, 31, 32};
    std::vector<int> rest;
    for (int n = 1; n <= 104; ++n)
        if (std::find(row1.begin(), row1.end(), n) == row1.end())
            rest.push_back(n);
    std::vector<std::vector<int>> rows = {row1};
    for (std::size_t i = 0; i < rest.size(); i += 13)
        rows.emplace_back(rest.begin() + static_cast<long>(i), rest.begin() + static_cast<long>(i + 13));
    DealOpened(table, window, LayoutOfRows(rows), std::nullopt, true);

    for (int n : row1) {
        const HoverHints hints = table.MouseOver(n, 10, 10, true);
        EXPECT_EQ(hints.tooltip, "V03 F04 D06 H00 ");
        EXPECT_FALSE(hints.suitPanelShown);
        EXPECT_FALSE(hints.zoomShown);
    }
    // Row 8 holds the last thirteen hearts of the second pack.
    EXPECT_EQ(table.MouseOver(CardAt(table, 8, 5), 10, 10, false).tooltip, "V00 F00 D00 H13 ");
}

TEST_F(PellowOne, WinTestsLookAtAllEightRows)
{
    // Rows 1-7 in full order, row 8 not.
    std::vector<std::vector<int>> rows;
    for (int p = 0; p < 2; ++p)
        for (int s = 1; s <= 4; ++s) {
            std::vector<int> row;
            for (int v = 13; v >= 1; --v)
                row.push_back(52 * p + 13 * (s - 1) + v);
            rows.push_back(row);
        }
    std::swap(rows[7][3], rows[7][4]);
    DealOpened(table, window, LayoutOfRows(rows), std::nullopt, true);
    window.clear();
    table.CheckFinish(window);
    EXPECT_FALSE(table.state.GameFinished);

    // The swap that mends row 8 wins the game and takes off all 104 cards.
    table.Click(window, rows[7][3], Order::Full);
    table.Click(window, rows[7][4], Order::Full);
    EXPECT_EQ(window.gameOvers.size(), 1u);
    EXPECT_EQ(window.removals, 104);
}

} // namespace
} // namespace cardswap::test
