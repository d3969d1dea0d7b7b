/*
 * Checks how a CardTable tags, prepares, deals and measures its cards without a real window:
 * RecordingWindow stands in and notes what the deal asks of it as text events. Tests that need
 * known places deal through DealOpened with IdentityLayout, where place k holds card k, so row and
 * column follow from the card's number. A shuffled game goes through CardsTags, PrepareNew and
 * LoadCards in that order. The results are read from the table's state, above all from Image1.
 */
#include "TableFixture.h"

namespace cardswap::test {
namespace {

// Thirteen pictures make a suit, in the order V, F, D, H, and 52 make a deck, w before y. For
// picture 27, 26 / 13 = 2 picks the third suit, D, and 26 % 13 + 1 = 1 is the value: wD01.
TEST(FaceTag, TagsByDeckSuitAndValue)
{
    const std::vector<std::pair<int, std::string>> cases = {
        {1, "wV01"}, {13, "wV13"}, {14, "wF01"}, {27, "wD01"}, {52, "wH13"}, {53, "yV01"}, {104, "yH13"}};
    for (const auto& [picture, tag] : cases)
        EXPECT_EQ(FaceTag(picture), tag) << picture;

    shell::FixedRandom random({0.0});
    CardTable table(Edition::Pellow, random);
    // CardsTags covers both packs whatever the count was before: the 52 put in here comes out as
    // 104.
    table.state.CardCount = 52;
    table.CardsTags();
    EXPECT_EQ(table.state.CardCount, 104);
    EXPECT_EQ(table.state.FaceTags[14], "wF01");
    EXPECT_EQ(table.state.FaceTags[104], "yH13");
}

TEST(CardSetDigit, RoundTripsAndRejectsOthers)
{
    // An empty optional may not be dereferenced, so the loop takes just the four digits that stand
    // for an option.
    for (char d : {'0', '1', '2', '3'})
        EXPECT_EQ(DigitOf(*OptionFromDigit(d)), d);
    EXPECT_EQ(OptionFromDigit('2'), CardSetOption::TwoDifferent);
    EXPECT_FALSE(OptionFromDigit('4'));
    EXPECT_FALSE(OptionFromDigit(' '));
}

class PellowDeal : public ::testing::Test {
protected:
    // Fixed fractions in place of chance make a shuffled deal come out the same at each run.
    shell::FixedRandom random{{0.37, 0.81, 0.05, 0.66, 0.93}};
    CardTable table{Edition::Pellow, random};
    RecordingWindow window;
};

TEST_F(PellowDeal, OnePackLeavesTheSecondHalfEmpty)
{
    table.CardsTags();
    // An earlier two-pack game must leave nothing behind in rows 5 to 8.
    table.PrepareNew(CardSetOption::TwoSimilar);
    // Fills places 53 to 104, which the one-pack deal below then has to empty.
    table.LoadCards(window, DesignFrame, false, {});
    table.PrepareNew(CardSetOption::OneSet);
    EXPECT_EQ(table.state.CardCount, 52);
    table.LoadCards(window, DesignFrame, false, {});

    for (int p = 53; p <= MaxCards; ++p)
        EXPECT_EQ(table.state.Layout[p], 0);
    for (int r = 5; r <= MaxRows; ++r)
        for (int c = 1; c <= Columns; ++c)
            EXPECT_EQ(CardAt(table, r, c), 0);
    for (int n = 53; n <= MaxCards; ++n)
        EXPECT_FALSE(table.state.Image1[n].loaded) << n;
    // Counts the suits in each row. The shuffle decides how a row splits over the four suits, but
    // a full row still adds up to 13.
    table.CardInRow1();
    for (int r = 1; r <= 4; ++r) {
        int inRow = 0;
        for (int s = 1; s <= 4; ++s)
            inRow += table.state.SuitCounts[r][s];
        EXPECT_EQ(inRow, 13);
    }
}

TEST_F(PellowDeal, FaceFollowsTheSecondDesignFlagAtDealTime)
{
    // The same opened layout, dealt once with the second design and once without.
    DealOpened(table, window, IdentityLayout(104), CardSetOption::TwoSimilar, true);
    // Place 60 is 4 x 13 + 8, so row 5, column 8. The tag is the face followed by row and column:
    // yV08, 05, 08.
    EXPECT_EQ(table.state.Image1[60].picture, 60);
    EXPECT_EQ(table.state.Image1[60].tag, "yV080508");
    EXPECT_EQ(table.state.Image1[8].tag, "wV080108");

    DealOpened(table, window, IdentityLayout(104), CardSetOption::TwoDifferent, false);
    // Without the second design the second pack repeats the faces of the first: 60 - 52 = 8 and
    // 104 - 52 = 52. The flag decides this, not the card set, which is TwoDifferent here.
    EXPECT_EQ(table.state.Image1[60].picture, 8);
    EXPECT_EQ(table.state.Image1[60].tag, "wV080508");
    EXPECT_EQ(table.state.Image1[104].picture, 52);
}

TEST_F(PellowDeal, AnimatesCardByCardThroughTheWindow)
{
    DealOpened(table, window, IdentityLayout(52), CardSetOption::OneSet, false);
    // Fatal, because the lines below index the events and build a range over the first five.
    ASSERT_GE(window.events.size(), 6u);
    EXPECT_EQ(window.events[0], "sound");
    // The first card: placed, dealt with the sound, shown, then the short pause.
    const std::vector<std::string> firstCard = {"changed 1", "dist", "changed 1", "pause 0.002000"};
    EXPECT_EQ(std::vector<std::string>(window.events.begin() + 1, window.events.begin() + 5), firstCard);
    EXPECT_EQ(window.distributions, 52);
    EXPECT_EQ(window.count("pause 0.002000"), 52);
    // Nothing lay on the table before the first deal, so nothing is unloaded. The second deal
    // below clears the old cards right after its sound.
    EXPECT_EQ(window.count("unloaded"), 0);

    window.clear();
    DealOpened(table, window, IdentityLayout(52), CardSetOption::OneSet, false);
    EXPECT_EQ(window.events[0], "sound");
    EXPECT_EQ(window.events[1], "unloaded");
    EXPECT_EQ(table.state.DealCount, 2);
}

TEST_F(PellowDeal, StartsTheGameClean)
{
    const auto now = shell::DateTime::FromParts(2024, 5, 1, 23, 59, 50);
    // Leftovers of an earlier game, which the deal has to reset.
    table.state.Score = 9;
    table.state.ClockHidden = true;
    table.state.ElapsedTime = shell::DateTime::FromSeconds(77);
    DealOpened(table, window, IdentityLayout(52), CardSetOption::OneSet, false, now);
    EXPECT_EQ(table.state.Score, 0);
    EXPECT_FALSE(table.state.ClockHidden);
    EXPECT_TRUE(table.state.clockRunning);
    EXPECT_EQ(table.state.StartTime, now);
    EXPECT_EQ(table.state.ElapsedTime.seconds(), 0);
    EXPECT_EQ(table.state.selection.count, 0);
    for (int n = 1; n <= 52; ++n) {
        EXPECT_TRUE(table.state.Image1[n].visible);
        // Image1[0] is no card but the template holding the size that the dealt cards take.
        EXPECT_EQ(table.state.Image1[n].width, table.state.Image1[0].width);
    }
}

TEST_F(PellowDeal, TheNextDealForgetsTheCardLastUnderTheMouse)
{
    DealOpened(table, window, IdentityLayout(52), CardSetOption::OneSet, false);
    // The last argument asks for the zoom, and the call leaves card 5 noted as the one under the
    // mouse.
    table.MouseOver(5, 100, 100, true);
    DealOpened(table, window, IdentityLayout(52), CardSetOption::OneSet, false);
    // A zoom click now belongs to no card: card 5 of the new deal was never pointed at.
    table.ZoomClick(window, Order::Full);
    EXPECT_EQ(table.state.selection.count, 0);
    EXPECT_FALSE(table.state.Image1[5].selected);
}

// One line of the geometry table. geometry holds the frame's width and height and the screen's
// width in twips, 15 to a pixel, so 15360 is 1024 pixels. width and height are the expected card
// size, and row and column pick the card whose left and top are checked.
struct DealGeometryCase {
    const char* name;
    CardSetOption option;
    DealGeometry geometry;
    double width, height;
    int row, column;
    double left, top;
};
// The case's name in the test list and in failure messages.
void PrintTo(const DealGeometryCase& c, std::ostream* os)
{
    *os << c.name;
}

class PellowDealGeometry : public ::testing::TestWithParam<DealGeometryCase> {};

TEST_P(PellowDealGeometry, SizesAndPlacesByTheScreenScale)
{
    const DealGeometryCase& c = GetParam();
    shell::FixedRandom random({0.0});
    CardTable table(Edition::Pellow, random);
    RecordingWindow window;
    const int cards = c.option == CardSetOption::OneSet ? 52 : 104;
    DealOpened(table, window, IdentityLayout(cards), c.option, false, {}, c.geometry);
    // The expected values are rounded to at most six decimals, hence a tolerance instead of
    // equality.
    EXPECT_NEAR(table.state.Image1[0].width, c.width, 1e-3);
    EXPECT_NEAR(table.state.Image1[0].height, c.height, 1e-3);
    // CardAt turns the row and column into a card number, which is the index into Image1.
    const CardImage& card = table.state.Image1[CardAt(table, c.row, c.column)];
    EXPECT_NEAR(card.left, c.left, 1e-3);
    EXPECT_NEAR(card.top, c.top, 1e-3);
    EXPECT_NEAR(card.width, c.width, 1e-3);
}

// Worked by hand, e = screen width / 15360, F = 0.975 one pack, else 0.865:
//  e = 1, frame 10005 x 6435, one pack: w = 9605 / 13 - 20 = 718.84615,
//    h = (6035 / 8 - 30) x 0.975 = 724.375 x 0.975 = 706.265625;
//    (4, 13): left 200 + 738.84615 x 12 = 9066.15385, top 200 + 726.265625 x 3 = 2378.796875.
//  e = 1, frame 10004.5 x 6435.5 (taken to 10004 and 6436, halves to even), two packs:
//    w = 9604 / 13 - 20 = 718.76923, h = (6036 / 8 - 30) x 0.865 = 724.5 x 0.865 = 626.6925;
//    (8, 1): left 200, top 200 + 646.6925 x 7 = 4726.8475.
//  e = 1.875 (1920 pixels), frame 28080 x 22464, two packs: w = 27330 / 13 - 37.5 = 2064.80769,
//    h = (21714 / 8 - 56.25) x 0.865 = 2658 x 0.865 = 2299.17;
//    (8, 13): left 375 + 2102.30769 x 12 = 25602.69231, top 375 + 2336.67 x 7 = 16731.69.
INSTANTIATE_TEST_SUITE_P(Widths, PellowDealGeometry,
                         ::testing::Values(DealGeometryCase{"OnePackAt1024",
                                                            CardSetOption::OneSet,
                                                            {10005, 6435, 15360},
                                                            718.846154,
                                                            706.265625,
                                                            4,
                                                            13,
                                                            9066.153846,
                                                            2378.796875},
                                           DealGeometryCase{"TwoPacksHalfTwips",
                                                            CardSetOption::TwoDifferent,
                                                            {10004.5, 6435.5, 15360},
                                                            718.769231,
                                                            626.6925,
                                                            8,
                                                            1,
                                                            200,
                                                            4726.8475},
                                           DealGeometryCase{"TwoPacksAt1920",
                                                            CardSetOption::TwoSimilar,
                                                            {28080, 22464, 28800},
                                                            2064.807692,
                                                            2299.17,
                                                            8,
                                                            13,
                                                            25602.692308,
                                                            16731.69}),
                         [](const auto& info) { return info.param.name; });

TEST(PrepareNew, TakesTheTickedCardSet)
{
    shell::FixedRandom random({0.0});
    CardTable table(Edition::Pellow, random);
    // Set to the opposite of what a new game needs, so that the checks see PrepareNew change them.
    table.state.GameFinished = true;
    table.state.dealMode = DealMode::Opened;
    table.PrepareNew(CardSetOption::OneSet);
    EXPECT_FALSE(table.state.GameFinished);
    EXPECT_EQ(table.state.dealMode, DealMode::New);
    EXPECT_EQ(table.state.CardCount, 52);
    EXPECT_EQ(table.state.TableOption, CardSetOption::OneSet);
    table.PrepareNew(CardSetOption::TwoDifferent);
    EXPECT_EQ(table.state.CardCount, 104);
    EXPECT_EQ(table.state.TableOption, CardSetOption::TwoDifferent);
}

TEST(MainWindowHeight, OnePackTableIsLower)
{
    // With 11520 passed in, one pack gives 7142.4 and the other cases here give 11174.4.
    EXPECT_DOUBLE_EQ(MainWindowHeight(CardSetOption::OneSet, 11520), 11520 * 0.62);
    EXPECT_DOUBLE_EQ(MainWindowHeight(CardSetOption::TwoSimilar, 11520), 11520 * 0.97);
    EXPECT_DOUBLE_EQ(MainWindowHeight(CardSetOption::Unoffered, 11520), 11520 * 0.97);
    // Nothing on the table yet.
    EXPECT_DOUBLE_EQ(MainWindowHeight(std::nullopt, 11520), 11520 * 0.97);
}

TEST(SoundCommands, OpenNamesTheWaveFileUnquoted)
{
    // The folder comes with its closing backslash and the file name follows directly. voice1 is
    // the alias by which a later play command names the opened sound.
    EXPECT_EQ(SoundOpenCommand("C:\\Games\\Pellow\\"),
              "open C:\\Games\\Pellow\\SOUND112.WAV type waveaudio alias voice1");
}

} // namespace
} // namespace cardswap::test
