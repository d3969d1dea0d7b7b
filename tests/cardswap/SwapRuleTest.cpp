/*
 * The tests cover the rule that lets two cards trade places, and what clicks do with it. The pair
 * cases check the predicates Related and Aligned on slots built from tags; the Selecting tests
 * then click on a dealt one-pack table, where a first click selects a card and a second one swaps
 * only if both predicates hold. The fixture deals afresh for each test, so no score or selection
 * carries over. A last test checks the clock's caption.
 */
#include "TableFixture.h"

#include "cardswap/model/CardTag.h"

namespace cardswap::test {
namespace {

struct PairCase {
    const char* name;
    // A tag has eight characters: a letter for the deck, one for the suit, then two digits each
    // for value, row and column. "wV030101" is V3 at row 1, column 1.
    const char* tagA;
    const char* tagB;
    // True for the same suit, equal values, or values that add up to 13, such as 4 and 9. D4 and
    // H10 make 14 and fail all three.
    bool related;
    // True for the same row, the same column or a diagonal, at whatever distance. (2,3) and (5,6)
    // differ by 3 and 3 and pass; (2,3) and (3,5) differ by 1 and 2 and fail.
    bool aligned;
};
// The case's name in the test list and in failure messages.
void PrintTo(const PairCase& c, std::ostream* os)
{
    *os << c.name;
}

class SwapRule : public ::testing::TestWithParam<PairCase> {};

TEST_P(SwapRule, RelatedAndAligned)
{
    const PairCase& c = GetParam();
    const Selection::Slot a = SlotFromTag(c.tagA);
    const Selection::Slot b = SlotFromTag(c.tagB);
    EXPECT_EQ(Related(a, b), c.related);
    // The player may click either card first, so both predicates must give the same answer with
    // the slots exchanged.
    EXPECT_EQ(Related(b, a), c.related);
    EXPECT_EQ(Aligned(a, b), c.aligned);
    EXPECT_EQ(Aligned(b, a), c.aligned);
}

INSTANTIATE_TEST_SUITE_P(Pairs, SwapRule,
                         ::testing::Values(
                             // Relation, both in row 1.
                             PairCase{"SameSuitAcrossDecks", "wV030101", "yV090105", true, true},
                             PairCase{"EqualValues", "wF070102", "wH070109", true, true},
                             PairCase{"SumThirteen", "wD040101", "yH090113", true, true},
                             PairCase{"FourAndTen", "wD040101", "wH100102", false, true},
                             // Alignment, related by suit.
                             PairCase{"SameColumn", "wV010203", "wV050703", true, true},
                             PairCase{"DiagonalDown", "wV010203", "wV050506", true, true},
                             PairCase{"DiagonalUp", "wV010503", "wV050206", true, true},
                             PairCase{"KnightsMove", "wV010203", "wV050305", true, false},
                             PairCase{"KnightsMoveUpright", "wV010203", "wV050404", true, false}),
                         [](const auto& info) { return info.param.name; });

// A one-pack table in order: row r holds suit block r, column c the value c (card 13(r-1)+c).
class Selecting : public ::testing::Test {
protected:
    void SetUp() override { DealOpened(table, window, IdentityLayout(52), CardSetOption::OneSet, false); }
    // The reference shows the live state and changes with the next click; tests that need the
    // earlier values copy the CardImage first.
    const CardImage& image(int n) const { return table.state.Image1[n]; }

    // Members are built in the order they are declared, and the table's constructor takes random,
    // so random has to come first.
    shell::FixedRandom random{{0.0}};
    CardTable table{Edition::Pellow, random};
    RecordingWindow window;
};

TEST_F(Selecting, SecondClickOnTheSelectedCardDeselectsIt)
{
    const CardImage before = image(5);
    table.Click(window, 5, Order::Full);
    EXPECT_EQ(table.state.selection.count, 1);
    EXPECT_TRUE(image(5).selected);
    EXPECT_DOUBLE_EQ(image(5).width, before.width / 1.2);
    EXPECT_DOUBLE_EQ(image(5).height, before.height / 1.2);
    EXPECT_EQ(image(5).left, before.left);
    EXPECT_EQ(image(5).top, before.top);

    table.Click(window, 5, Order::Full);
    EXPECT_EQ(table.state.selection.count, 0);
    EXPECT_FALSE(image(5).selected);
    // The comparison is exact: dividing by 1.2 and multiplying back need not return the same
    // double.
    EXPECT_EQ(image(5).width, before.width);
    EXPECT_EQ(image(5).height, before.height);
}

TEST_F(Selecting, IllegalSecondKeepsTheFirstAndALegalThirdSwaps)
{
    // Card 5 (V5 at 1,5), card 20 (F7 at 2,7): unrelated. Card 31 (D5 at 3,5): equal value, same column.
    table.Click(window, 5, Order::Full);
    // The values add up to 12, and the cells lie 1 row and 2 columns apart, so both predicates
    // fail.
    table.Click(window, 20, Order::Full);
    EXPECT_EQ(table.state.selection.count, 1);
    EXPECT_TRUE(image(5).selected);
    EXPECT_FALSE(image(20).selected);
    // Image1[0] holds the size of an unselected card, so this shows that the refused card was not
    // left shrunk.
    EXPECT_EQ(image(20).width, table.state.Image1[0].width);
    EXPECT_EQ(table.state.Score, 0);

    table.Click(window, 31, Order::Full);
    EXPECT_EQ(table.state.selection.count, 0);
    EXPECT_EQ(CardAt(table, 1, 5), 31);
    EXPECT_EQ(CardAt(table, 3, 5), 5);
    EXPECT_FALSE(image(5).selected);
    EXPECT_FALSE(image(31).selected);
    EXPECT_EQ(table.state.Score, 1);
}

TEST_F(Selecting, RelatedButNotAlignedIsRefused)
{
    // V1 at (1,1) and F12 at (2,12) add up to 13 but share no row, column or diagonal.
    table.Click(window, 1, Order::Full);
    table.Click(window, 25, Order::Full);
    EXPECT_EQ(CardAt(table, 1, 1), 1);
    EXPECT_EQ(CardAt(table, 2, 12), 25);
    EXPECT_EQ(table.state.selection.count, 1);
    // Slots count from 1. The refused card has not replaced card 1 as the selected one.
    EXPECT_EQ(table.state.selection.slot[1].image, 1);
}

TEST_F(Selecting, SwapBetweenRowsUpdatesGridTagsPlacesAndBothRowsCounts)
{
    // V2 at (1,2) and F2 at (2,2): equal values, same column.
    const CardImage a = image(2);
    const CardImage b = image(15);
    table.Click(window, 2, Order::Full);
    // Drops the events of the deal and the first click, so that the score event counted below
    // belongs to the swap alone.
    window.clear();
    table.Click(window, 15, Order::Full);

    EXPECT_EQ(CardAt(table, 1, 2), 15);
    EXPECT_EQ(CardAt(table, 2, 2), 2);
    // Deck, suit and value stay with the card and only the last four digits change: row 1, column
    // 2 becomes row 2, column 2.
    EXPECT_EQ(image(2).tag, "wV020202");
    EXPECT_EQ(image(15).tag, "wF020102");
    EXPECT_EQ(image(2).left, b.left);
    EXPECT_EQ(image(2).top, b.top);
    EXPECT_EQ(image(15).top, a.top);
    EXPECT_EQ(image(2).width, a.width);
    // Row 1 began with thirteen V and row 2 with thirteen F; after the trade each has 12 of its
    // own suit and 1 of the other.
    EXPECT_EQ(table.state.SuitCounts[1][1], 12);
    EXPECT_EQ(table.state.SuitCounts[1][2], 1);
    EXPECT_EQ(table.state.SuitCounts[2][1], 1);
    EXPECT_EQ(table.state.SuitCounts[2][2], 12);
    EXPECT_EQ(window.count("score"), 1);
    EXPECT_EQ(table.ScoreCaption(), "   Score:    1   ");
    ExpectTagsMatchGrid(table, 4);
}

TEST_F(Selecting, ScoreCaptionKeepsItsBlanksAroundTheNumber)
{
    EXPECT_EQ(table.ScoreCaption(), "   Score:    0   ");
    // The caption is built from state.Score when asked for, and the number is not padded: 0 and
    // 1234 have the same blanks around them.
    table.state.Score = 1234;
    EXPECT_EQ(table.ScoreCaption(), "   Score:    1234   ");
}

TEST_F(Selecting, NoScoreSwapsAreNotCounted)
{
    table.state.NoScore = true;
    window.clear(); // the deal's own showing of the score of 0
    table.Click(window, 2, Order::Full);
    table.Click(window, 15, Order::Full);
    // Shows that the swap did take place; without it, a score of 0 would prove nothing.
    EXPECT_EQ(CardAt(table, 1, 2), 15);
    EXPECT_EQ(table.state.Score, 0);
    EXPECT_EQ(window.count("score"), 0);
}

TEST_F(Selecting, ClicksOnCardsNotDealtDoNothing)
{
    // 0 is the template entry, 60 belongs to the second pack, which a one-pack table does not
    // deal, and 105 lies past the 104 cards of two packs.
    table.Click(window, 0, Order::Full);
    table.Click(window, 60, Order::Full);
    table.Click(window, 105, Order::Full);
    EXPECT_EQ(table.state.selection.count, 0);
}

TEST(Clock, CountsFromTheDealAndHidesWhileAsked)
{
    shell::FixedRandom random({0.0});
    CardTable table(Edition::Pellow, random);
    RecordingWindow window;
    const auto start = shell::DateTime::FromParts(2024, 5, 1, 23, 59, 50);
    DealOpened(table, window, IdentityLayout(52), CardSetOption::OneSet, false, start);

    // From 23:59:50 to 0:00:05 on the next day is 15 seconds, so the date has to enter the
    // difference and not just the time of day.
    table.ClockTick(shell::DateTime::FromParts(2024, 5, 2, 0, 0, 5));
    EXPECT_EQ(table.TimeCaption(), "Time:  0:00:15");
    table.ClockTick(shell::DateTime::FromParts(2024, 5, 3, 1, 2, 53));
    // Hours of the day: 25 hours show as 1.
    EXPECT_EQ(table.TimeCaption(), "Time:  1:03:03");
    table.state.ClockHidden = true;
    EXPECT_EQ(table.TimeCaption(), "");
}

} // namespace
} // namespace cardswap::test
