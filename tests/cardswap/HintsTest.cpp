/*
 * Checks what MouseOver reports for the card under the mouse: the pointer shape, the suit panel
 * with its counts, and the zoomed card. Click selects a card or, on a second card that fits, swaps
 * the two, and the pointer depends on that selection. MouseOver also notes its card in the table's
 * state and ZoomClick acts on the noted card, so the order of the calls matters.
 */
#include "TableFixture.h"

namespace cardswap::test {
namespace {

// Two packs in order: rows 1-4 the first pack, rows 5-8 the second, column c holding value c.
class Hints : public ::testing::Test {
protected:
    void SetUp() override
    {
        DealOpened(table, window, IdentityLayout(104), CardSetOption::TwoDifferent, true);
    }
    int cardAt(int row, int column) const { return CardAt(table, row, column); }

    shell::FixedRandom random{{0.0}};
    CardTable table{Edition::Pellow, random};
    RecordingWindow window;
};

// pointer is what must show over the card at row and column while yV5 is selected.
struct PointerCase {
    const char* name;
    int row, column;
    Pointer pointer;
};
// The case's name in the test list and in failure messages.
void PrintTo(const PointerCase& c, std::ostream* os)
{
    *os << c.name;
}

class PointerHints : public Hints, public ::testing::WithParamInterface<PointerCase> {};

// Related means the same suit in either deck, or values that are equal or add up to 13; the cards
// must also share a row, column or diagonal. From (5, 5), wV9 at (1, 9) is 4 up and 4 right and
// fits, while wV7 at (1, 7) is 4 up but 2 right and does not.
TEST_P(PointerHints, TellWhetherAndHowTheCardMaySwapWithTheSelectedOne)
{
    // Selected: yV5 at (5, 5).
    table.Click(window, cardAt(5, 5), Order::Full);
    const PointerCase& c = GetParam();
    EXPECT_EQ(table.MouseOver(cardAt(c.row, c.column), 10, 10, false).pointer, c.pointer);
}

INSTANTIATE_TEST_SUITE_P(Cases, PointerHints,
                         ::testing::Values(PointerCase{"SelectedCard", 5, 5, Pointer::Cross},
                                           PointerCase{"UnrelatedOnADiagonal", 6, 6, Pointer::NoDrop}, // yF6
                                           PointerCase{"SameRow", 5, 9, Pointer::SizeWE},              // yV9
                                           PointerCase{"SameColumnOtherDeck", 1, 5, Pointer::SizeNS},  // wV5
                                           PointerCase{"DiagonalUpLeft", 1, 1, Pointer::SizeNWSE},     // wV1
                                           PointerCase{"DiagonalDownRightBySum", 8, 8,
                                                       Pointer::SizeNWSE}, // yH8, 5 + 8
                                           PointerCase{"DiagonalUpRight", 1, 9, Pointer::SizeNESW},  // wV9
                                           PointerCase{"UnrelatedDownLeft", 7, 3, Pointer::NoDrop},  // yD3
                                           PointerCase{"RelatedNotAligned", 1, 7, Pointer::NoDrop}), // wV7
                         [](const auto& info) { return info.param.name; });

TEST_F(Hints, NoSelectionShowsTheDefaultPointer)
{
    EXPECT_EQ(table.MouseOver(cardAt(1, 1), 10, 10, false).pointer, Pointer::Default);
}

TEST_F(Hints, DiagonalDownLeftOfARelatedCard)
{
    // Selected wF8 at (2, 8); yV5 at (5, 5) adds up to 13: down and to the left.
    table.Click(window, cardAt(2, 8), Order::Full);
    // Three down and three left lies on the same slant as up and right, so both directions share
    // one pointer.
    EXPECT_EQ(table.MouseOver(cardAt(5, 5), 10, 10, false).pointer, Pointer::SizeNESW);
}

TEST_F(Hints, SuitPanelOnlyOverTheLeftEdgeOfTheFirstColumn)
{
    const CardImage& first = table.state.Image1[cardAt(3, 1)];
    // The position is measured from the card's own corner. 299 still counts as the left edge, and
    // 300 below is already outside.
    const HoverHints over = table.MouseOver(cardAt(3, 1), 299, 40, false);
    EXPECT_TRUE(over.suitPanelShown);
    EXPECT_DOUBLE_EQ(over.suitPanelLeft, first.left + 299 + 200);
    EXPECT_DOUBLE_EQ(over.suitPanelTop, first.top + 40 - 300);
    // Row 3 holds the 13 diamonds of the first pack; the other suits show empty.
    const std::array<std::string, 4> counts = {"", "", "13", ""};
    EXPECT_EQ(over.suitCounts, counts);

    EXPECT_FALSE(table.MouseOver(cardAt(3, 1), 300, 40, false).suitPanelShown);
    EXPECT_FALSE(table.MouseOver(cardAt(3, 2), 10, 40, false).suitPanelShown);
    // The card is noted even when no panel shows over it.
    EXPECT_EQ(table.state.lastCardUnderMouse, cardAt(3, 2));
}

TEST_F(Hints, SuitCountsFollowASwap)
{
    // wV1 (1,1) and wF1 (2,1): equal values in one column.
    table.Click(window, cardAt(1, 1), Order::Full);
    table.Click(window, cardAt(2, 1), Order::Full);
    const std::array<std::string, 4> row1 = {"12", "1", "", ""};
    const std::array<std::string, 4> row2 = {"1", "12", "", ""};
    // The counts are filled in over column 5 too, where the panel itself does not show.
    EXPECT_EQ(table.MouseOver(cardAt(1, 5), 10, 10, false).suitCounts, row1);
    EXPECT_EQ(table.MouseOver(cardAt(2, 5), 10, 10, false).suitCounts, row2);
}

TEST_F(Hints, ZoomCentresOverTheCardAndItsClickClicksTheCard)
{
    const int n = cardAt(2, 4);
    const CardImage& card = table.state.Image1[n];
    const CardImage& templ = table.state.Image1[0];
    EXPECT_FALSE(table.MouseOver(n, 10, 10, false).zoomShown);
    const HoverHints zoom = table.MouseOver(n, 10, 10, true);
    EXPECT_TRUE(zoom.zoomShown);
    // Half the difference in size goes to either side, which puts the zoom's middle over the
    // card's middle.
    EXPECT_DOUBLE_EQ(zoom.zoomLeft, card.left - (1275 - templ.width) / 2);
    EXPECT_DOUBLE_EQ(zoom.zoomTop, card.top - (1605 - templ.height) / 2);
    EXPECT_EQ(zoom.zoomPicture, card.picture);

    // Clicks card n because the MouseOver above left it noted as the last one under the mouse.
    table.ZoomClick(window, Order::Full);
    EXPECT_TRUE(table.state.Image1[n].selected);
    EXPECT_EQ(table.MouseOver(n, 10, 10, true).pointer, Pointer::Cross);
}

TEST_F(Hints, ZoomGrowsWithTheScreenScaleAndStaysLargerThanTheCards)
{
    // A 1280-pixel screen: e = 1.25, and Frame1 as pellow's resize gives it there.
    DealOpened(table, window, IdentityLayout(104), CardSetOption::TwoDifferent, true,
               shell::DateTime::FromParts(2024, 5, 1, 10, 0, 0), DealGeometry{18720, 14976, 19200});
    const int n = cardAt(3, 3);
    // The cards here are (18720 - 500) / 13 - 25 = 1376.5 wide, more than an unscaled zoom of
    // 1275. Scaled by 19200 / 15360 = 1.25, the zoom is 1593.75 wide and covers them.
    const HoverHints zoom = table.MouseOver(n, 10, 10, true);
    EXPECT_DOUBLE_EQ(zoom.zoomWidth, 1275 * 1.25);
    EXPECT_DOUBLE_EQ(zoom.zoomHeight, 1605 * 1.25);
    const CardImage& templ = table.state.Image1[0];
    EXPECT_GT(zoom.zoomWidth, templ.width);
    EXPECT_GT(zoom.zoomHeight, templ.height);
    EXPECT_DOUBLE_EQ(zoom.zoomLeft, table.state.Image1[n].left - (zoom.zoomWidth - templ.width) / 2);
}

} // namespace
} // namespace cardswap::test
