/*
 * Checks the text form of the player list: writing it, reading it back, the size limits on it and
 * the adding of typed names. The current player is stored only as the number 0 on its line, so
 * most cases compare exact bytes or send a list through FormatPlayers and then ParsePlayers.
 * AcceptName changes the list in place, and its result is what gets written next. The cases share
 * no state and can run in any order.
 */
#include "cardswap/model/Players.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using cardswap::PlayerEntry;

// Drops the numbers, so a check on order or membership does not depend on them.
std::vector<std::string> Names(const std::vector<PlayerEntry>& entries)
{
    std::vector<std::string> names;
    for (const PlayerEntry& e : entries)
        names.push_back(e.name);
    return names;
}

// The longest name the box takes, with the highest number a full list gives it, is the longest
// line; anything longer is no players file.
TEST(Players, NoLineIsLongerThanAnEntry)
{
    // The empty current name matches no entry, so nobody takes the 0 and the last line gets the
    // highest number, MaxPlayers.
    std::vector<PlayerEntry> entries(cardswap::MaxPlayers,
                                     {std::string(cardswap::MaxNickNameLength, 'n'), 0});
    const std::string full = cardswap::FormatPlayers(entries, "");
    EXPECT_LE(full.size(), cardswap::MaxPlayersBytes);
    EXPECT_TRUE(cardswap::FitsPlayers(full));
    EXPECT_TRUE(cardswap::FitsPlayers("Anna,  0 \r\n"));
    EXPECT_FALSE(cardswap::FitsPlayers(std::string(10000, 'a') + ", 0 \r\n"));
    // The second line is one character over the limit and has no line end, so an unfinished last
    // line must be measured too.
    EXPECT_FALSE(
        cardswap::FitsPlayers("Anna,  0 \r\n" + std::string(cardswap::MaxPlayersLineLength + 1, 'b')));
}

TEST(Players, AnnaCurrentAndBob)
{
    // The stored 5 and 0 are ignored: writing gives Anna 0 as the current player and Bob the first
    // number of the count.
    const std::vector<PlayerEntry> entries = {{"Anna", 5}, {"Bob", 0}};
    const std::string bytes = cardswap::FormatPlayers(entries, "Anna");
    EXPECT_EQ(bytes, "Anna,  0 \r\nBob,  1 \r\n");

    const cardswap::Players back = cardswap::ParsePlayers(bytes);
    EXPECT_EQ(back.entries, (std::vector<PlayerEntry>{{"Anna", 0}, {"Bob", 1}}));
    EXPECT_EQ(back.current, "Anna");
}

TEST(Players, TheCurrentPlayerComesBackNextRun)
{
    // The current player takes no number from the count: with Bob current, Anna gets 1 and Cleo 2,
    // not 3.
    const std::vector<PlayerEntry> entries = {{"Anna", 0}, {"Bob", 1}, {"Cleo", 2}};
    EXPECT_EQ(cardswap::ParsePlayers(cardswap::FormatPlayers(entries, "Bob")).current, "Bob");
    EXPECT_EQ(cardswap::FormatPlayers(entries, "Bob"), "Anna,  1 \r\nBob,  0 \r\nCleo,  2 \r\n");
}

TEST(Players, SelectionOfTheCurrentPlayer)
{
    const struct {
        const char* bytes;
        const char* current;
    } cases[] = {
        {"Anna, 1\r\nBob, 2\r\n", "Anna"},           // no 0: the first entry
        {"Anna, 0\r\nBob, 0\r\nCleo, 3\r\n", "Bob"}, // the last 0 in list order
        {"Bob, 0\r\nAnna, 0\r\n", "Bob"},            // list order, not file order
        {"Dan, 4\r\ncleo, 2\r\n", "cleo"},           // the first of the sorted list
        {"", ""},
        {"\r\n\r\n", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cardswap::ParsePlayers(c.bytes).current, c.current) << c.bytes;
}

TEST(Players, ReadingSortsTheListAndKeepsEveryLine)
{
    // The three kinds of line end are mixed, and each must end a line. Sorting ignores case, since
    // plain byte order would put both bobs after Carl.
    const cardswap::Players players = cardswap::ParsePlayers("bob, 1\r\nAnna, 2\nCarl, 0\rbob, 3\r\n");
    EXPECT_EQ(Names(players.entries), (std::vector<std::string>{"Anna", "bob", "bob", "Carl"}));
    EXPECT_EQ(players.entries[1].number, 1); // equal names stay in file order
    EXPECT_EQ(players.entries[2].number, 3);
}

TEST(Players, NamesComeBackAsWritten)
{
    // A name may hold commas, so the number starts after the last one: "Smith, J" is written as
    // "Smith, J,  0 ".
    const char* names[] = {"Smith, J", "say \"hi\"", "Cy  Dee", "trailing,", "O'Neil"};
    for (const char* name : names) {
        const std::vector<PlayerEntry> entries = {{name, 0}};
        const cardswap::Players back = cardswap::ParsePlayers(cardswap::FormatPlayers(entries, name));
        // Stops here on a wrong count, because the next line reads entry 0.
        ASSERT_EQ(back.entries.size(), 1u) << name;
        EXPECT_EQ(back.entries[0].name, name);
        EXPECT_EQ(back.current, name);
    }
}

TEST(Players, DamagedLinesAreLeftOut)
{
    // A line without a comma or with a blank name is dropped. An unreadable number counts as 0,
    // which makes Bob current, and one too large stops at the highest long long.
    const cardswap::Players players = cardswap::ParsePlayers(
        "   Anna,  2 \r\nno comma here\r\n  ,  0 \r\nBob, x\r\n\r\nCleo,99999999999999999999\r\n");
    EXPECT_EQ(
        players.entries,
        (std::vector<PlayerEntry>{{"Anna", 2}, {"Bob", 0}, {"Cleo", std::numeric_limits<long long>::max()}}));
    EXPECT_EQ(players.current, "Bob");
}

TEST(Players, AcceptingATypedName)
{
    std::vector<PlayerEntry> entries = {{"Anna", 0}, {"Bob", 1}};
    EXPECT_FALSE(cardswap::AcceptName(entries, ""));
    EXPECT_FALSE(cardswap::AcceptName(entries, "   "));
    EXPECT_EQ(entries.size(), 2u);

    // The trimmed name is already listed, so it is accepted without a second entry.
    EXPECT_TRUE(cardswap::AcceptName(entries, "  Bob "));
    EXPECT_EQ(Names(entries), (std::vector<std::string>{"Anna", "Bob"}));

    EXPECT_TRUE(cardswap::AcceptName(entries, " Ben  Ola "));
    // Names are matched by exact case, so anna is a new entry beside Anna.
    EXPECT_TRUE(cardswap::AcceptName(entries, "anna"));
    EXPECT_EQ(Names(entries), (std::vector<std::string>{"Anna", "anna", "Ben  Ola", "Bob"}));
}

TEST(Players, ANameTypedWithBlanksAroundItMatchesNoEntry)
{
    // The typed text stays the current player with its blanks, so no entry gets 0 and the next
    // run starts with the first entry.
    std::vector<PlayerEntry> entries = {{"Anna", 0}, {"Bob", 1}};
    ASSERT_TRUE(cardswap::AcceptName(entries, " Bob "));
    const std::string bytes = cardswap::FormatPlayers(entries, " Bob ");
    EXPECT_EQ(bytes, "Anna,  1 \r\nBob,  2 \r\n");
    EXPECT_EQ(cardswap::ParsePlayers(bytes).current, "Anna");
}

} // namespace
