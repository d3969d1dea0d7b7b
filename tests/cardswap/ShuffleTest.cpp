/*
 * Fixed fractions take the place of chance, so each deal can be worked out by hand. The
 * parameterised test goes through a whole CardTable and checks that every card is dealt once,
 * whatever the fractions; the ShuffleOrder tests call ShuffleInto directly and pin exact
 * positions.
 */
#include "TableFixture.h"

#include "cardswap/model/Shuffle.h"

#include <algorithm>
#include <numeric>

namespace cardswap::test {
namespace {

struct ShuffleCase {
    const char* name;
    // Each value is at least 0 and below 1. A draw is int(52 x f) + 1, so 0.999999 gives 51 + 1 =
    // 52, while 1.0 would give 53, past the range.
    std::vector<double> fractions;
    int cards;
};
// The case's name in the test list and in failure messages.
void PrintTo(const ShuffleCase& c, std::ostream* os)
{
    *os << c.name;
}

class ShuffleTest : public ::testing::TestWithParam<ShuffleCase> {};

TEST_P(ShuffleTest, EveryPositionGetsExactlyOneCard)
{
    const ShuffleCase& c = GetParam();
    shell::FixedRandom random(c.fractions);
    CardTable table(Edition::Pellow, random);
    RecordingWindow window;
    table.CardsTags();
    table.PrepareNew(c.cards == 52 ? CardSetOption::OneSet : CardSetOption::TwoDifferent);
    table.LoadCards(window, DesignFrame, false, {});

    // Layout counts from 1, hence the + 1 at both ends. Once sorted, the numbers equal 1 to
    // c.cards only if no card is missing or dealt twice.
    std::vector<int> dealt(table.state.Layout.begin() + 1, table.state.Layout.begin() + 1 + c.cards);
    std::sort(dealt.begin(), dealt.end());
    std::vector<int> all(static_cast<std::size_t>(c.cards));
    std::iota(all.begin(), all.end(), 1);
    EXPECT_EQ(dealt, all);
    for (int p = c.cards + 1; p <= MaxCards; ++p)
        EXPECT_EQ(table.state.Layout[p], 0) << "position " << p;
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, ShuffleTest,
    ::testing::Values(ShuffleCase{"AllZeroOnePack", {0.0}, 52}, ShuffleCase{"AllZeroTwoPacks", {0.0}, 104},
                      ShuffleCase{"AlmostOneOnePack", {0.999999}, 52},
                      ShuffleCase{"AlmostOneTwoPacks", {0.999999}, 104},
                      ShuffleCase{"HalfTwoPacks", {0.5}, 104},
                      ShuffleCase{"MixedOnePack", {0.9, 0.1, 0.95, 0.3, 0.99, 0.0, 0.7}, 52},
                      ShuffleCase{"MixedTwoPacks", {0.13, 0.98, 0.42, 0.999, 0.61, 0.05}, 104}),
    [](const auto& info) { return info.param.name; });

TEST(ShuffleOrder, ZeroFractionsDealInOrder)
{
    // Every draw is position 1. Card 1 takes it, card 2 moves up to 2, and so on, so card n ends
    // on position n.
    shell::FixedRandom random({0.0});
    Layout layout{};
    ShuffleInto(layout, random, 1, 52, 1);
    EXPECT_EQ(layout, IdentityLayout(52));
}

TEST(ShuffleOrder, DrawAtTheLastPositionWrapsToTheFirstFree)
{
    // Card 1 draws 52 and takes it; every later card draws 52 too, finds it taken and wraps to the
    // first free position from 1.
    shell::FixedRandom random({0.999999});
    Layout layout{};
    ShuffleInto(layout, random, 1, 52, 1);
    EXPECT_EQ(layout[52], 1);
    EXPECT_EQ(layout[1], 2);
    EXPECT_EQ(layout[51], 52);
}

TEST(ShuffleOrder, TakenDrawMovesUpward)
{
    shell::FixedRandom upward({0.1, 0.1, 0.1, 0.0});
    Layout big{};
    ShuffleInto(big, upward, 1, 52, 1);
    // int(52 x 0.1) + 1 = 6: cards 1, 2, 3 on 6, 7, 8; card 4 draws 1.
    EXPECT_EQ(big[6], 1);
    EXPECT_EQ(big[7], 2);
    EXPECT_EQ(big[8], 3);
    EXPECT_EQ(big[1], 4);
}

TEST(ShuffleOrder, SecondRangeUsesItsOwnSlots)
{
    shell::FixedRandom random({0.999999});
    Layout layout{};
    // The draw of 52 is shifted by 52 to position 104. Card 54 then wraps to 53, the start of this
    // range, and not to 1, where it would land among the first 52 positions.
    ShuffleInto(layout, random, 53, 52, 53);
    EXPECT_EQ(layout[104], 53);
    EXPECT_EQ(layout[53], 54);
    for (int p = 1; p <= 52; ++p)
        EXPECT_EQ(layout[p], 0);
}

} // namespace
} // namespace cardswap::test
