/*
 * Loads a won game of three hops into a game that already holds a board of another size, then
 * checks stepping through the replay, restarting it and leaving it. The fixture adopts the saved
 * game before each test, so a test begins at position 0 with replay enabled. From there the tests
 * part: replay steps keep that state, while a hop of the player's own or a new game ends it.
 */
#include "BoardFixture.h"

#include <gtest/gtest.h>

namespace hopmaze::test {
namespace {

// The won game opened over a board of another size.
class Replay : public ::testing::Test {
protected:
    void SetUp() override
    {
        const SavedGame saved = WonSevenBySeven("saved");
        // Played first on another board, of another size.
        game = BuiltGame(9, 12, 1);
        game.ChooseRows(0);
        game.Adopt(saved, random, {});
    }

    shell::FixedRandom random{{0.99}};
    HopMaze game;
};

TEST_F(Replay, OpenBuildsTheSavedBoardReadyForReplay)
{
    EXPECT_EQ(game.GameId, "saved");
    EXPECT_EQ(game.board.rows, 7);
    EXPECT_EQ(game.StartColumn, 4);
    EXPECT_EQ(game.CurrentPiece, 46);
    EXPECT_TRUE(game.ReplayEnabled);
    EXPECT_TRUE(game.RepeatEnabled);
    EXPECT_FALSE(game.Frozen);
    EXPECT_EQ(game.ReplayCaption(0), "0 of 3");
}

TEST_F(Replay, SteppingToTheEndReplaysTheGame)
{
    EXPECT_EQ(game.ReplayTo(1), HopOutcome::Hopped);
    EXPECT_EQ(game.ReplayTo(2), HopOutcome::Hopped);
    EXPECT_EQ(game.ReplayTo(3), HopOutcome::Won);
    EXPECT_EQ(game.MoveCount, 3);
    EXPECT_TRUE(game.ReplayEnabled);
    EXPECT_EQ(game.ReplayCaption(3), "3 of 3");
}

TEST_F(Replay, PositionZeroAndSkipsChangeNothing)
{
    EXPECT_EQ(game.ReplayTo(0), HopOutcome::Ignored);
    ASSERT_EQ(game.ReplayTo(1), HopOutcome::Hopped);
    // Piece 4 on row 1 is three rows up from (5, 4): not reachable.
    EXPECT_EQ(game.ReplayTo(3), HopOutcome::Ignored);
    EXPECT_EQ(game.MoveCount, 1);
    EXPECT_EQ(game.CurrentPiece, 32);
    EXPECT_TRUE(game.ReplayEnabled);
}

TEST_F(Replay, APlayersOwnHopEndsTheReplay)
{
    ASSERT_EQ(game.Hop(45), HopOutcome::Hopped);
    EXPECT_FALSE(game.ReplayEnabled);
    EXPECT_EQ(game.CurrentGame().moves, (std::vector<int>{0, 45}));
}

TEST_F(Replay, RepeatRestartsTheLayoutAtTheBoardsOwnSize)
{
    ASSERT_EQ(game.Hop(45), HopOutcome::Hopped);
    // The size choice must not reach the repeated board: the saved layout has 49 cells and fits
    // only seven columns.
    game.ChooseColumns(9);
    game.Repeat(random, {});
    EXPECT_EQ(game.board.columns, 7);
    EXPECT_EQ(game.CurrentPiece, 46);
    EXPECT_EQ(game.MoveCount, 0);
    EXPECT_TRUE(game.ReplayEnabled);
    EXPECT_FALSE(game.Frozen);
    EXPECT_EQ(game.ReplayTo(1), HopOutcome::Hopped);
}

TEST_F(Replay, NewKeepsTheLoadedHopsButLeavesReplayMode)
{
    game.New(random, {});
    EXPECT_FALSE(game.ReplayMode);
    EXPECT_EQ(game.board.rows, 7);
    EXPECT_EQ(game.board.columns, 7);
    EXPECT_EQ(game.LoadedMoveCount, 3);
    // The fixture's random source gives 0.99 on every draw, so the start column is 0.99 x 7 =
    // 6.93, cut to 6 and counted from 1: column 7.
    EXPECT_EQ(game.StartColumn, 7);
}

} // namespace
} // namespace hopmaze::test
