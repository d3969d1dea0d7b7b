/*
 * Checks how random fractions become a deal, and how a deal becomes colours and numbers on the
 * board. A deal order is a permutation of 1 to 100: the entry for a slot names the cell it goes
 * to, counted from 1, and the slot fixes the colour, set and number. Fixed fractions stand in for
 * chance, so each expected swap can be worked out by hand.
 */
#include "numberline/model/Board.h"
#include "numberline/model/DealOrder.h"
#include "numberline/model/Slots.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>
#include <utility>
#include <vector>

namespace numberline {
namespace {

struct DealCase {
    const char* name;
    std::vector<double> fractions;
};

void PrintTo(const DealCase& c, std::ostream* os)
{
    *os << c.name;
}

class DealOrderTest : public ::testing::TestWithParam<DealCase> {};

TEST_P(DealOrderTest, GivesEveryCellOneCircleAndEveryColourItsNumbersTwice)
{
    shell::FixedRandom random(GetParam().fractions);
    const DealOrder order = ShuffleDealOrder(random);
    ASSERT_TRUE(IsDealOrder(order));

    // The same order is laid on a fresh board for each variant. Every colour has 20 cells in both,
    // but in FreeSorvane the cells of FreeColor carry no number from 1 to 10.
    for (const Variant variant : {Variant::Sorvane, Variant::FreeSorvane}) {
        Board board;
        board.place();
        board.colour(order, variant);
        std::map<std::pair<int, int>, int> counts;
        std::map<int, int> perColour;
        for (const Cell& cell : board.cells) {
            ++counts[{cell.color, cell.number}];
            ++perColour[cell.color];
        }
        for (int colour = 1; colour <= 5; ++colour) {
            EXPECT_EQ(perColour[colour], 20) << "colour " << colour;
            const bool free = variant == Variant::FreeSorvane && colour == FreeColor;
            for (int n = 1; n <= 10; ++n)
                EXPECT_EQ(counts[std::make_pair(colour, n)], free ? 0 : 2)
                    << "colour " << colour << " number " << n;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sequences, DealOrderTest,
                         ::testing::Values(DealCase{"AllZero", {0.0}}, DealCase{"AlmostOne", {0.999999}},
                                           // 100 x 1.0 lands on 101, which is held at 100.
                                           DealCase{"OneGivesHundred", {1.0, 0.5, 1.0, 0.0}},
                                           DealCase{"AEqualsB", {0.37}},
                                           DealCase{"Mixed", {0.13, 0.98, 0.42, 0.999, 0.61, 0.05, 0.5}}),
                         [](const auto& info) { return info.param.name; });

TEST(DealOrder, EqualDrawsLeaveTheIdentity)
{
    // One fraction serves every draw, so both positions of a swap are the same and nothing moves.
    shell::FixedRandom random({0.37});
    EXPECT_EQ(ShuffleDealOrder(random), IdentityDealOrder());
}

TEST(DealOrder, SwapsTheDrawnPositions)
{
    // a = 1 (0.0) and b = 100 (1.0, held at 100), then a = b for the other 499 swaps.
    shell::FixedRandom random({0.0, 1.0, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5});
    const DealOrder order = ShuffleDealOrder(random);
    EXPECT_EQ(order[0], 100);
    EXPECT_EQ(order[99], 1);
    // The draws of 0.5 give position 51, index 50, which is only ever swapped with itself.
    EXPECT_EQ(order[50], 51);
}

TEST(DealOrder, RefusesWhatIsNoPermutation)
{
    DealOrder order = IdentityDealOrder();
    // Index 4 already holds 5, so 5 now appears twice and 4 is missing. The next two values lie
    // just outside 1 to 100.
    order[3] = 5;
    EXPECT_FALSE(IsDealOrder(order));
    order[3] = 0;
    EXPECT_FALSE(IsDealOrder(order));
    order[3] = 101;
    EXPECT_FALSE(IsDealOrder(order));
}

TEST(Slots, RunColourBySetByNumber)
{
    // Twenty slots make a colour, and each half of them a set numbered 1 to 10. Slot 21 therefore
    // opens colour 2, and slot 100 is colour 5, set 2, number 10.
    EXPECT_EQ(std::make_tuple(SlotColor(1), SlotSet(1), SlotNumber(1)), std::make_tuple(1, 1, 1));
    EXPECT_EQ(std::make_tuple(SlotColor(10), SlotSet(10), SlotNumber(10)), std::make_tuple(1, 1, 10));
    EXPECT_EQ(std::make_tuple(SlotColor(11), SlotSet(11), SlotNumber(11)), std::make_tuple(1, 2, 1));
    EXPECT_EQ(std::make_tuple(SlotColor(21), SlotSet(21), SlotNumber(21)), std::make_tuple(2, 1, 1));
    EXPECT_EQ(std::make_tuple(SlotColor(100), SlotSet(100), SlotNumber(100)), std::make_tuple(5, 2, 10));
}

TEST(Deal, FreeCellsAreWhiteWithoutNumber)
{
    Board board;
    board.place();
    board.colour(IdentityDealOrder(), Variant::FreeSorvane);
    for (int i = 80; i < 100; ++i) {
        const Cell& cell = board.cells[static_cast<std::size_t>(i)];
        EXPECT_TRUE(IsFreeCell(cell, Variant::FreeSorvane));
        EXPECT_EQ(cell.caption(), "");
        EXPECT_EQ(cell.tag(), 5);
    }
    // The last cell before the free ones comes from slot 80, so it still shows its 10.
    EXPECT_EQ(board.cells[79].caption(), "10");
}

} // namespace
} // namespace numberline
