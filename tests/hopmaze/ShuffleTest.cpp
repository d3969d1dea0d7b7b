#include "hopmaze/model/Shuffle.h"

#include <gtest/gtest.h>
#include <ostream>

#include <algorithm>
#include <numeric>

namespace hopmaze {
namespace {

struct ShuffleCase {
    const char* name;
    std::vector<double> fractions;
    int rows, columns;
};

// The case's name in the test list and in failure messages.
void PrintTo(const ShuffleCase& c, std::ostream* os)
{
    *os << c.name;
}

class GarmiderTest : public ::testing::TestWithParam<ShuffleCase> {};

TEST_P(GarmiderTest, GivesAPermutation)
{
    const ShuffleCase& c = GetParam();
    shell::FixedRandom random(c.fractions);
    std::vector<int> cells = Garmider(random, c.rows, c.columns);
    ASSERT_EQ(cells.size(), static_cast<std::size_t>(c.rows * c.columns) + 1);
    std::sort(cells.begin() + 1, cells.end());
    std::vector<int> all(cells.size());
    std::iota(all.begin(), all.end(), 0);
    EXPECT_EQ(cells, all);
}

INSTANTIATE_TEST_SUITE_P(Fractions, GarmiderTest,
                         ::testing::Values(ShuffleCase{"Zero", {0.0}, 7, 7},
                                           ShuffleCase{"NearOne", {0.9999999999}, 16, 16},
                                           ShuffleCase{"Spread", {0.1, 0.73, 0.42, 0.05, 0.99, 0.5}, 9, 13},
                                           ShuffleCase{"Alternating", {0.0, 0.999}, 12, 12}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Garmider, SwapsTheDrawnPositionsTwentyThousandTimes)
{
    // a = 1 and b = 2 every time: an even number of swaps leaves the board unshuffled.
    shell::FixedRandom pair({0.0, 1.5 / 49});
    const std::vector<int> cells = Garmider(pair, 7, 7);
    for (int k = 1; k <= 49; ++k)
        EXPECT_EQ(cells[static_cast<std::size_t>(k)], k);

    // a = b swaps a piece with itself; a fraction close to 1 lands on N, not past it.
    shell::FixedRandom last({0.99999999999});
    const std::vector<int> same = Garmider(last, 7, 7);
    EXPECT_EQ(same[49], 49);
}

TEST(Garmider, FirstSwapMovesTheDrawnPieces)
{
    // Swap 1 and 3 once, then 19999 times a = b = 2: pieces 1 and 3 trade cells.
    std::vector<double> fractions = {0.0, 2.5 / 49};
    for (int i = 1; i < ShuffleSwaps; ++i) {
        fractions.push_back(1.5 / 49);
        fractions.push_back(1.5 / 49);
    }
    shell::FixedRandom random(fractions);
    const std::vector<int> cells = Garmider(random, 7, 7);
    EXPECT_EQ(cells[1], 3);
    EXPECT_EQ(cells[3], 1);
    EXPECT_EQ(cells[2], 2);
}

TEST(StartColumn, FromOneToTheColumns)
{
    shell::FixedRandom low({0.0});
    EXPECT_EQ(RandomStartColumn(low, 9), 1);
    shell::FixedRandom high({0.99999999999});
    EXPECT_EQ(RandomStartColumn(high, 9), 9);
    shell::FixedRandom middle({0.5});
    EXPECT_EQ(RandomStartColumn(middle, 9), 5);
}

} // namespace
} // namespace hopmaze
