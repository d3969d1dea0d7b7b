#include "TableFixture.h"

namespace cardswap::test {
namespace {

struct ResizeCase {
    const char* name;
    CardSetOption option;
    double mainWidth, screenWidth;
    int formWidth, formHeight;
    double width, height;
    int row, column;
    double left, top;
};
// The case's name in the test list and in failure messages.
void PrintTo(const ResizeCase& c, std::ostream* os)
{
    *os << c.name;
}

class PellowResize : public ::testing::TestWithParam<ResizeCase> {};

TEST_P(PellowResize, SizesTheFormAndPlacesEveryCardAtItsCell)
{
    const ResizeCase& c = GetParam();
    shell::FixedRandom random({0.0});
    CardTable table(Edition::Pellow, random);
    RecordingWindow window;
    const int cards = c.option == CardSetOption::OneSet ? 52 : 104;
    DealOpened(table, window, IdentityLayout(cards), c.option, false);

    const auto size = table.Resize(window, c.mainWidth, 9000, 50, c.screenWidth);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, c.formWidth);
    EXPECT_EQ(size->height, c.formHeight);
    EXPECT_NEAR(table.state.Image1[0].width, c.width, 1e-3);
    EXPECT_NEAR(table.state.Image1[0].height, c.height, 1e-3);
    const CardImage& card = table.state.Image1[CardAt(table, c.row, c.column)];
    EXPECT_NEAR(card.width, c.width, 1e-3);
    EXPECT_NEAR(card.height, c.height, 1e-3);
    EXPECT_NEAR(card.left, c.left, 1e-3);
    EXPECT_NEAR(card.top, c.top, 1e-3);
}

// Worked by hand: b = [main width x 0.975], c = [b x 0.8], d = [c x 1.25], W = min(d, b), H = c, with
// [ ] the nearest 16-bit integer, halves to even; w = (W - 50e) / 13 - 20e, h = ((H - 400e) / 8 - 20e) x F.
//  one pack, main 15360, e = 1: b = 14976, c = [11980.8] = 11981, d = [14976.25] = 14976, W = 14976,
//    H = 11981; w = 14926 / 13 - 20 = 1128.15385; h = (11581 / 8 - 20) x 0.975 = 1427.625 x 0.975
//    = 1391.934375; (4, 13): left 50 + 1148.15385 x 12 = 13827.84615, top 1411.934375 x 3 = 4235.803125.
//  two packs, main 28800, e = 1.875: b = 28080, c = 22464, d = 28080; w = (28080 - 93.75) / 13 - 37.5
//    = 2115.28846; h = (21714 / 8 - 37.5) x 0.865 = 2676.75 x 0.865 = 2315.38875;
//    (8, 13): left 93.75 + 2152.78846 x 12 = 25927.21154, top 2352.88875 x 7 = 16470.22125.
//  two packs, main 10259.5, e = 1: b = [10003.0125] = 10003, c = [8002.4] = 8002, d = [10002.5] = 10002
//    (the half goes to the even neighbour), W = 10002, H = 8002; w = 9952 / 13 - 20 = 745.538462;
//    h = (7602 / 8 - 20) x 0.865 = 930.25 x 0.865 = 804.66625; (1, 1): left 50, top 0.
//  two packs on a 3840-pixel screen, main 43200, e = 3.75: b = 42120, c = 33696, d = 42120, all past
//    16 bits; w = (42120 - 187.5) / 13 - 75 = 3150.576923; h = (32196 / 8 - 75) x 0.865 = 3416.3175;
//    (8, 13): left 187.5 + 3225.576923 x 12 = 38894.423077, top 3491.3175 x 7 = 24439.2225.
INSTANTIATE_TEST_SUITE_P(
    Widths, PellowResize,
    ::testing::Values(ResizeCase{"OnePackAt1024", CardSetOption::OneSet, 15360, 15360, 14976, 11981,
                                 1128.153846, 1391.934375, 4, 13, 13827.846154, 4235.803125},
                      ResizeCase{"TwoPacksAt1920", CardSetOption::TwoDifferent, 28800, 28800, 28080, 22464,
                                 2115.288462, 2315.38875, 8, 13, 25927.211538, 16470.22125},
                      ResizeCase{"HalfToEven", CardSetOption::TwoSimilar, 10259.5, 15360, 10002, 8002,
                                 745.538462, 804.66625, 1, 1, 50, 0},
                      ResizeCase{"TwoPacksAt3840", CardSetOption::TwoDifferent, 43200, 57600, 42120, 33696,
                                 3150.576923, 3416.3175, 8, 13, 38894.423077, 24439.2225}),
    [](const auto& info) { return info.param.name; });

class ResizeEdges : public ::testing::Test {
protected:
    shell::FixedRandom random{{0.0}};
    CardTable table{Edition::Pellow, random};
    RecordingWindow window;
};

TEST_F(ResizeEdges, SizesBeyondSixteenBitsStillGiveATable)
{
    DealOpened(table, window, IdentityLayout(52), CardSetOption::OneSet, false);
    // b = [39000] would overflow 16 bits at once.
    const auto wide = table.Resize(window, 40000, 9000, 50, 15360);
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->width, 39000);
    EXPECT_EQ(wide->height, 31200);
    EXPECT_NEAR(table.state.Image1[1].width, (39000 - 50) / 13.0 - 20, 1e-9);
    // b = [32766.825] = 32767, c = [26213.6] = 26214, d = [32767.5] = 32768 is the first past 16 bits.
    const auto edge = table.Resize(window, 33607, 9000, 50, 15360);
    ASSERT_TRUE(edge);
    EXPECT_EQ(edge->width, 32767);
    EXPECT_EQ(edge->height, 26214);
}

TEST_F(ResizeEdges, BeforeTheFirstDealOnlyTheFormIsSized)
{
    table.CardsTags();
    window.clear();
    const auto size = table.Resize(window, 15360, 9000, 50, 15360);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 14976);
    EXPECT_TRUE(window.events.empty());
    EXPECT_EQ(table.state.Image1[0].width, 0);
}

TEST_F(ResizeEdges, CardsFollowTheirCellAfterSwapsAndASelectedCardStaysShrunk)
{
    DealOpened(table, window, IdentityLayout(52), CardSetOption::OneSet, false);
    // Cards 1 and 2 (V ace and two) trade places in row 1; card 14 stays selected.
    table.Click(window, 1, Order::Full);
    table.Click(window, 2, Order::Full);
    table.Click(window, 14, Order::Full);
    ASSERT_EQ(CardAt(table, 1, 1), 2);

    ASSERT_TRUE(table.Resize(window, 15360, 9000, 50, 15360));
    const CardImage& templ = table.state.Image1[0];
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= Columns; ++c) {
            const CardImage& card = table.state.Image1[CardAt(table, r, c)];
            EXPECT_NEAR(card.left, 50 + (20 + templ.width) * (c - 1), 1e-6);
            EXPECT_NEAR(card.top, (20 + templ.height) * (r - 1), 1e-6);
        }
    EXPECT_NEAR(table.state.Image1[14].width, templ.width / 1.2, 1e-9);
    table.Click(window, 14, Order::Full);
    EXPECT_EQ(table.state.Image1[14].width, templ.width);
    EXPECT_EQ(table.state.Image1[14].height, templ.height);
}

TEST(MurrelResize, HasNone)
{
    shell::FixedRandom random({0.0});
    CardTable table(Edition::Murrel, random);
    RecordingWindow window;
    EXPECT_FALSE(table.Resize(window, 15360, 9000, 50, 15360));
}

} // namespace
} // namespace cardswap::test
