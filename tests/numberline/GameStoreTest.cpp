#include "numberline/model/GameStore.h"
#include "numberline/model/BoardEncoding.h"
#include "numberline/model/GameRecord.h"

#include "shell/model/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

using numberline::Board;
using numberline::DealOrder;
using numberline::GameRecord;
using numberline::GameStore;
using numberline::Variant;

// The board is coloured but never placed, since encoding needs only colours and numbers and no
// geometry.
Board BoardOf(const DealOrder& order, Variant variant = Variant::Sorvane)
{
    Board board;
    board.colour(order, variant);
    return board;
}

// The same seed gives the same order each time, so a test can build an expected record again
// instead of keeping it.
DealOrder Shuffled(unsigned seed)
{
    shell::SeededRandom random(seed);
    return numberline::ShuffleDealOrder(random);
}

// Compares what a player sees. Two different deal orders can give the same faces, because the two
// cells of equal colour and number may swap sets.
bool SameFaces(const Board& a, const Board& b)
{
    return std::equal(a.cells.begin(), a.cells.end(), b.cells.begin(), [](const auto& x, const auto& y) {
        return x.number == y.number && x.color == y.color;
    });
}

GameRecord Record(std::string_view id, unsigned seed)
{
    return numberline::EncodeBoard(id, BoardOf(Shuffled(seed)));
}

std::string Records(std::initializer_list<GameRecord> records)
{
    std::string bytes;
    for (const GameRecord& r : records)
        bytes += numberline::FormatGameRecord(r);
    return bytes;
}

TEST(GameRecord, WritesIdentifierThenCellPlusFortyEight)
{
    const GameRecord record = numberline::EncodeBoard("  Abc ", BoardOf(numberline::IdentityDealOrder()));
    const std::string bytes = numberline::FormatGameRecord(record);
    // 16 bytes of identifier and 100 cell bytes. The blanks around "Abc" are cut off before the
    // padding is added.
    ASSERT_EQ(bytes.size(), 116u);
    EXPECT_EQ(bytes.substr(0, 16), "Abc             ");
    // Colour 1 number 1: set 1 is the higher of cells 0 and 10; colour 5 number 10, set 2, the
    // lower of 89 and 99.
    EXPECT_EQ(bytes[16], static_cast<char>(10 + 48));
    EXPECT_EQ(bytes[16 + 10], static_cast<char>(0 + 48));
    // 89 + 48 is 137, which does not fit a signed char, so the byte is read as unsigned.
    EXPECT_EQ(static_cast<unsigned char>(bytes[115]), 89 + 48);
    EXPECT_EQ(numberline::ParseGameRecord(bytes), record);
}

TEST(GameRecord, DefaultIdentifierIsTheSaveTime)
{
    // The form is month, day, two digits of the year, then hour and minute. Seconds are dropped:
    // 14:37:59 stays 1437 and is not rounded up.
    EXPECT_EQ(numberline::DefaultIdentifier(shell::DateTime::FromParts(2005, 2, 19, 14, 37, 59)),
              "021905_1437");
    EXPECT_EQ(numberline::DefaultIdentifier(shell::DateTime::FromParts(2012, 11, 3, 0, 5)), "110312_0005");
}

TEST(GameRecord, DamagedCellBytesGiveNoDealOrder)
{
    const GameRecord good = Record("g", 7);
    ASSERT_TRUE(numberline::DealOrderOf(good).has_value());
    struct Case {
        const char* what;
        std::size_t slot;
        std::uint8_t byte;
    };
    // Valid bytes run from 48 for cell 0 to 147 for cell 99. So 47 and 148 are the first values
    // outside, and a blank, 32, lies well below. The repeated cell is in range but leaves another
    // cell without a slot.
    for (const Case c : {Case{"below the board", 3, 47}, Case{"above the board", 50, 148},
                         Case{"a cell twice", 99, good.cellBytes[0]}, Case{"a blank", 0, ' '}}) {
        // A fresh copy for each case, so that only one byte is damaged at a time.
        GameRecord bad = good;
        bad.cellBytes[c.slot] = c.byte;
        EXPECT_FALSE(numberline::DealOrderOf(bad).has_value()) << c.what;
    }
}

// Save and then Open give back the same colour and number on every cell, in both builds.
TEST(BoardEncoding, ReopensTheSameBoard)
{
    for (Variant variant : {Variant::Sorvane, Variant::FreeSorvane}) {
        for (unsigned seed : {1u, 2u, 99u, 12345u}) {
            const Board board = BoardOf(Shuffled(seed), variant);
            // The order that comes back may differ from the shuffled one, as encoding picks the
            // sets by position. That is why the faces are compared and not the orders.
            const auto order = numberline::DealOrderOf(numberline::EncodeBoard("x", board));
            ASSERT_TRUE(order.has_value());
            EXPECT_TRUE(SameFaces(BoardOf(*order, variant), board))
                << (variant == Variant::FreeSorvane ? "freesorvane" : "sorvane") << " seed " << seed;
        }
    }
}

// A board after moves no longer matches its deal: numbers have moved between circles.
TEST(BoardEncoding, ReopensABoardAfterMoves)
{
    Board board = BoardOf(Shuffled(5));
    // Swap numbers between two circles of each colour.
    auto& cells = board.cells;
    for (int colour = 1; colour <= 5; ++colour) {
        auto first = std::find_if(cells.begin(), cells.end(), [&](auto& f) { return f.color == colour; });
        // A partner with another number always exists: each colour has 20 cells and only two of
        // them share a number. The swap leaves every number twice in its colour, so the board can
        // still be encoded.
        auto other = std::find_if(first + 1, cells.end(),
                                  [&](auto& f) { return f.color == colour && f.number != first->number; });
        std::swap(first->number, other->number);
    }
    const auto order = numberline::DealOrderOf(numberline::EncodeBoard("m", board));
    ASSERT_TRUE(order.has_value());
    EXPECT_TRUE(SameFaces(BoardOf(*order), board));
}

TEST(BoardEncoding, HigherOfTwoEqualCirclesTakesSetOne)
{
    // Colour 3, number 7 stands on cells 12 and 85; slots 47 (set 1) and 57 (set 2).
    DealOrder order = numberline::IdentityDealOrder();
    // Zero-based: two colours of 20 come first, then 6 more for number 7, which gives 46, slot 47.
    // Set 2 starts ten later.
    const auto set1 = static_cast<std::size_t>(2 * 20 + 6), set2 = set1 + 10;
    // Order entries are cell numbers plus one, so 86 stands for cell 85 and 13 for cell 12.
    // Swapping entries instead of overwriting them keeps the order a permutation.
    std::swap(order[set1],
              order[static_cast<std::size_t>(std::find(order.begin(), order.end(), 86) - order.begin())]);
    std::swap(order[set2],
              order[static_cast<std::size_t>(std::find(order.begin(), order.end(), 13) - order.begin())]);
    ASSERT_EQ(order[set1], 86);
    ASSERT_EQ(order[set2], 13);
    const GameRecord record = numberline::EncodeBoard("t", BoardOf(order));
    EXPECT_EQ(record.cellBytes[set1], 85 + 48);
    EXPECT_EQ(record.cellBytes[set2], 12 + 48);
}

// The free cells of the plain deal stand on cells 80 to 99. Every second one by index goes to
// slots 81 to 90, the others to 91 to 100 in the order the exchange sort leaves them (not a
// stable sort's), as the stored games already hold them.
TEST(BoardEncoding, FreeCellsGoWhereTheExchangeSortLeavesThem)
{
    const GameRecord record =
        numberline::EncodeBoard("f", BoardOf(numberline::IdentityDealOrder(), Variant::FreeSorvane));
    std::vector<int> cells;
    for (std::size_t t = 80; t < 100; ++t)
        cells.push_back(record.cellBytes[t] - 48);
    // The second ten are out of order because of how the sort exchanges entries. Another sort
    // would give the same board but other bytes than the stored games have.
    EXPECT_EQ(cells, (std::vector<int>{81, 83, 85, 87, 89, 91, 93, 95, 97, 99,
                                       90, 82, 92, 86, 94, 80, 96, 88, 98, 84}));
}

// Uses a shuffled board to check which free cells go to which half, whatever their order inside
// it; both halves are sorted before the comparison for that reason.
TEST(BoardEncoding, EverySecondFreeCellFillsSlotsEightyOneToNinety)
{
    const Board board = BoardOf(Shuffled(31), Variant::FreeSorvane);
    std::vector<int> free;
    for (int i = 0; i < 100; ++i)
        if (board.cells[static_cast<std::size_t>(i)].color == 5)
            free.push_back(i);
    // Has to hold before the last loop, which reads up to free[2 * 9 + 1], index 19.
    ASSERT_EQ(free.size(), 20u);
    const GameRecord record = numberline::EncodeBoard("f", board);
    std::vector<int> first, second;
    for (std::size_t t = 80; t < 90; ++t)
        first.push_back(record.cellBytes[t] - 48);
    for (std::size_t t = 90; t < 100; ++t)
        second.push_back(record.cellBytes[t] - 48);
    std::sort(first.begin(), first.end());
    std::sort(second.begin(), second.end());
    for (std::size_t j = 0; j < 10; ++j) {
        // Counting from 0, the odd places in the list of free cells go to slots 81 to 90 and the
        // even ones to 91 to 100. For j = 0 that is free[1] and free[0].
        EXPECT_EQ(first[j], free[2 * j + 1]);
        EXPECT_EQ(second[j], free[2 * j]);
    }
}

TEST(GameCountFile, PrintFormWithLineEnd)
{
    EXPECT_EQ(numberline::FormatGameCount(1), " 1 \r\n");
    EXPECT_EQ(numberline::FormatGameCount(0), " 0 \r\n");
    EXPECT_EQ(numberline::FormatGameCount(32767), " 32767 \r\n");
}

TEST(GameCountFile, ReadsTheNumberOrNothing)
{
    struct Case {
        const char* text;
        std::optional<int> count;
    };
    for (const Case c : {Case{" 4 \r\n", 4}, Case{"12", 12}, Case{"  7  ", 7}, Case{"\t5x", 5},
                         Case{" 0 \r\n", 0}, Case{" 40000 ", 32767}, Case{"", std::nullopt},
                         Case{"abc", std::nullopt}, Case{"-2 \r\n", std::nullopt}, Case{"\r\n", std::nullopt},
                         Case{" - 3", std::nullopt}, Case{"+", std::nullopt}})
        EXPECT_EQ(numberline::ParseGameCount(c.text), c.count) << '"' << c.text << '"';
}

TEST(GameStore, CountsOnlyWholeRecords)
{
    const std::string three = Records({Record("a", 1), Record("b", 2), Record("c", 3)});
    struct Case {
        std::size_t bytes;
        int counted, inUse;
    };
    // The smaller of the count and the whole records wins. 300 bytes hold two records of 116 and a
    // broken third, so a count of 3 gives 2; a negative count gives 0.
    for (const Case c : {Case{348, 3, 3}, Case{348, 5, 3}, Case{300, 3, 2}, Case{348, 2, 2}, Case{0, 4, 0},
                         Case{115, 1, 0}, Case{348, -1, 0}}) {
        const GameStore store(three.substr(0, c.bytes), c.counted);
        EXPECT_EQ(store.count(), c.inUse) << c.bytes << " bytes, count " << c.counted;
        EXPECT_EQ(store.identifiers().size(), static_cast<std::size_t>(c.inUse));
    }
    EXPECT_EQ(GameStore(three, 3).identifiers(),
              (std::vector<std::string>{"a               ", "b               ", "c               "}));
    // Records are numbered from 1, so record 2 is the second one.
    EXPECT_EQ(GameStore(three, 3).record(2), Record("b", 2));
}

// Without a count every whole record is a stored game, and only then is the count the records'.
TEST(GameStore, WithoutACountTakesEveryWholeRecord)
{
    const std::string three = Records({Record("a", 1), Record("b", 2), Record("c", 3)});
    struct Case {
        std::size_t bytes;
        std::optional<int> counted;
        int inUse;
        bool fromRecords;
    };
    for (const Case c : {Case{348, std::nullopt, 3, true}, Case{300, std::nullopt, 2, true},
                         Case{115, std::nullopt, 0, false}, Case{0, std::nullopt, 0, false},
                         Case{348, 1, 1, false}, Case{348, 0, 0, false}}) {
        const GameStore store(three.substr(0, c.bytes), c.counted);
        EXPECT_EQ(store.count(), c.inUse) << c.bytes << " bytes";
        EXPECT_EQ(store.countFromRecords(), c.fromRecords) << c.bytes << " bytes";
    }
    // The next Save follows the records and keeps them.
    const GameRecord record = Record("new", 9);
    EXPECT_EQ(GameStore(three, std::nullopt).added(record), three + numberline::FormatGameRecord(record));
}

TEST(GameStore, FirstSaveIsRecordOneAtByteZero)
{
    const GameRecord record = Record("first", 4);
    const std::string bytes = GameStore({}, 0).added(record);
    EXPECT_EQ(bytes, numberline::FormatGameRecord(record));
}

// A save follows the last stored record, over a stale copy or a broken tail, and keeps what lies
// beyond it.
TEST(GameStore, SaveFollowsTheLastStoredRecord)
{
    const std::string four = Records({Record("a", 1), Record("b", 2), Record("c", 3), Record("d", 4)});
    const GameRecord record = Record("new", 9);

    const std::string overStale = GameStore(four, 2).added(record);
    // Two records are in use, so the new one starts at 2 * 116 = 232 and replaces the stale third.
    // The fourth, from byte 348, stays as it was.
    EXPECT_EQ(overStale, four.substr(0, 232) + numberline::FormatGameRecord(record) + four.substr(348));

    // 250 bytes are two whole records and a tail of 18. The save starts at 232 as well, so the
    // tail is overwritten and the result ends at 348.
    const std::string overBroken = GameStore(four.substr(0, 250), 4).added(record);
    EXPECT_EQ(overBroken, four.substr(0, 232) + numberline::FormatGameRecord(record));
}

TEST(GameStore, DeleteMovesLaterRecordsUpAndKeepsTheLength)
{
    const GameRecord a = Record("a", 1), b = Record("b", 2), c = Record("c", 3), d = Record("d", 4);
    const std::string bytes = GameStore(Records({a, b, c, d}), 4).deleted(2);
    // The last record stays behind as a second copy, because the bytes never get shorter. The
    // count of 3 given to the next store is what hides it.
    EXPECT_EQ(bytes, Records({a, c, d, d}));
    EXPECT_EQ(GameStore(bytes, 3).identifiers(),
              (std::vector<std::string>{"a               ", "c               ", "d               "}));
    // The last one: nothing moves.
    EXPECT_EQ(GameStore(Records({a, b, c, d}), 4).deleted(4), Records({a, b, c, d}));
}

TEST(GameStore, RenameKeepsTheCellBytes)
{
    const GameRecord a = Record("a", 1), b = Record("b", 2);
    // The last name fills all 16 characters and needs no padding, and the empty one is padding
    // alone.
    for (const char* name : {"renamed", "", "sixteen-chars-ab"}) {
        const GameStore store(GameStore(Records({a, b}), 2).renamed(2, name), 2);
        EXPECT_EQ(store.record(2).identifier, numberline::RecordIdentifier(name));
        EXPECT_EQ(store.record(2).cellBytes, b.cellBytes);
        EXPECT_EQ(store.record(1), a);
    }
    EXPECT_EQ(numberline::RecordIdentifier(""), std::string(16, ' '));
}

} // namespace
