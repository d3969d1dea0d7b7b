/*
 * Checks how a replay turns the values of a scroll bar into single steps over a loaded list of
 * moves, without a board. A change of one within the list gives the move and its direction and
 * shifts the position; any other change gives no step and leaves the position alone. The result
 * also says whether the clock should start.
 */
#include "chipchain/model/Replay.h"

#include <gtest/gtest.h>

using chipchain::LoggedMove;
using chipchain::Replay;
using Direction = chipchain::Replay::Direction;

namespace {

// Each entry is the cell left, the cell reached and the chip's number. On a board of 12 columns
// 125 is 10 * 12 + 5 and 113 is 9 * 12 + 5, so chip 3 goes up one row.
const std::vector<LoggedMove> Walk{{125, 113, 3}, {136, 137, 2}, {124, 136, 1}};

Replay Loaded()
{
    Replay replay;
    replay.load(Walk);
    return replay;
}

TEST(Replay, StepsForwardAndBackOverTheLoadedMoves)
{
    Replay replay = Loaded();
    EXPECT_EQ(replay.positionText(), "0 of 3");

    struct Change {
        int value;
        Direction direction;
        LoggedMove move;
        const char* text;
    };
    // Going forward to value v gives Walk[v - 1], and going back to v gives Walk[v]. A move that
    // is taken back is reported as it was made, so the caller has to swap its two cells.
    const std::vector<Change> changes{
        {1, Direction::Forward, Walk[0], "1 of 3"}, {2, Direction::Forward, Walk[1], "2 of 3"},
        {3, Direction::Forward, Walk[2], "3 of 3"}, {2, Direction::Back, Walk[2], "2 of 3"},
        {1, Direction::Back, Walk[1], "1 of 3"},    {0, Direction::Back, Walk[0], "0 of 3"},
    };
    for (const Change& c : changes) {
        const Replay::Step step = replay.change(c.value, true, true);
        EXPECT_EQ(step.direction, c.direction) << c.text;
        EXPECT_EQ(step.move, c.move) << c.text;
        EXPECT_EQ(replay.positionText(), c.text);
    }
}

// The keyboard can move the scroll bar by more than one: no step, and the position stays until
// the scroll bar is next to it again.
TEST(Replay, AJumpIsNoStep)
{
    Replay replay = Loaded();
    replay.change(1, false, false);
    EXPECT_EQ(replay.change(3, true, true).direction, Direction::None);
    EXPECT_EQ(replay.positionText(), "1 of 3");
    EXPECT_EQ(replay.change(3, true, true).direction, Direction::None);
    EXPECT_EQ(replay.change(2, true, true).direction, Direction::Forward);
    EXPECT_EQ(replay.positionText(), "2 of 3");
}

TEST(Replay, NothingLiesBeforeTheStartOrAfterTheEnd)
{
    Replay replay = Loaded();
    // Here -1 is next to 0 and, below, 4 is next to 3, so being one away is not enough: the value
    // must also lie within the list.
    EXPECT_EQ(replay.change(-1, false, true).direction, Direction::None);
    for (int v = 1; v <= 3; ++v)
        replay.change(v, true, true);
    EXPECT_EQ(replay.change(4, true, true).direction, Direction::None);
    EXPECT_EQ(replay.positionText(), "3 of 3");
}

// The clock starts with the first change after a build when that change leaves the start.
TEST(Replay, AStoppedClockStartsWithTheFirstChangeThatLeavesTheStart)
{
    struct Case {
        int value;
        bool clockRunning;
        bool sliderUsed;
        bool starts;
    };
    // The last case jumps from 0 to 2, which is no step and so starts nothing.
    for (const Case c : {Case{1, false, false, true}, Case{1, true, false, false},
                         Case{1, false, true, false}, Case{2, false, false, false}}) {
        Replay replay = Loaded();
        EXPECT_EQ(replay.change(c.value, c.clockRunning, c.sliderUsed).startClock, c.starts) << c.value;
    }
    // A step back onto the start leaves it stopped.
    Replay replay = Loaded();
    replay.change(1, true, true);
    // The clock is stopped and the slider counts as unused, as in the first case above, so only
    // the direction keeps the clock from starting.
    EXPECT_FALSE(replay.change(0, false, false).startClock);
}

TEST(Replay, ALoadStartsAgainFromTheStart)
{
    Replay replay = Loaded();
    replay.change(1, true, true);
    replay.load({{0, 1, 1}});
    EXPECT_EQ(replay.position(), 0);
    EXPECT_EQ(replay.positionText(), "0 of 1");
}

} // namespace
