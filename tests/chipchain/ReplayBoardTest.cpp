#include "BoardFixture.h"
#include "chipchain/model/Replay.h"
#include "chipchain/model/SavedGameBoard.h"
#include "chipchain/model/SavedGameFile.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace chipchain {
namespace {

using Picture = std::vector<std::string>;

SavedGame WalkGame()
{
    std::ifstream in(std::string(FIXTURES_DIR) + "/Walk.gam", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    return std::get<SavedGame>(ParseSavedGameFile(bytes));
}

// The chips of the lower rows of the 12 x 12 walk, "1".."5" by number.
Picture LowerRows(const Board& board)
{
    Picture rows;
    for (int r = 8; r < 12; ++r) {
        std::string row;
        for (int c = 0; c < 12; ++c) {
            const CellView& v = board.view(board.index(r, c));
            row += v.circle ? static_cast<char>('0' + v.caption) : '.';
        }
        rows.push_back(row);
    }
    return rows;
}

const Picture Start{"............", "............", "....134.....", "....2.5....."};
const Picture AfterOne{"............", ".....3......", "....1.4.....", "....2.5....."};
const Picture AfterTwo{"............", ".....3......", "....1.4.....", ".....25....."};
const Picture AfterThree{"............", ".....3......", "......4.....", "....125....."};

// Open as the window does it: the moves become the log, the board is built from the file's
// colours and the chips stand on its start cells.
struct OpenedGame {
    explicit OpenedGame(const SavedGame& game = WalkGame())
        : game(game)
    {
        TakeLoadedMoves(board, game.moves);
        shell::FixedRandom random({0.5});
        board.Build(game.params, random, &game.boardBytes);
        PutStartChips(board, game.chipStart);
        replay.load(game.moves);
    }
    ReleaseResult step(int value) { return PerformReplayStep(board, replay.change(value, true, true)); }
    std::vector<LoggedMove> logged() const { return SavedGameOf(board, game.colors).moves; }

    SavedGame game;
    Board board;
    Replay replay;
};

TEST(ReplayOnTheBoard, TheWalkForwardToTheEndAndBack)
{
    OpenedGame g;
    EXPECT_EQ(LowerRows(g.board), Start);
    EXPECT_EQ(g.logged(), g.game.moves); // Save right after Open writes the loaded moves again

    const std::vector<std::pair<int, Picture>> walk{{1, AfterOne}, {2, AfterTwo}, {3, AfterThree},
                                                    {2, AfterTwo}, {1, AfterOne}, {0, Start}};
    int steps = 0;
    for (const auto& [value, picture] : walk) {
        EXPECT_TRUE(g.step(value).moved) << value;
        EXPECT_EQ(g.board.Steps, ++steps);
        EXPECT_EQ(LowerRows(g.board), picture) << g.replay.positionText();
        EXPECT_EQ(g.logged(), std::vector<LoggedMove>(g.game.moves.begin(), g.game.moves.begin() + value));
    }
}

TEST(ReplayOnTheBoard, AStepBackRisesOntoAnotherColourThatAMoveCouldNot)
{
    OpenedGame g;
    for (int v = 1; v <= 3; ++v)
        g.step(v);
    // Move 3 went down from (10, 4), colour 2, onto (11, 4), colour 5.
    ASSERT_NE(g.board.CellColor(10, 4), g.board.CellColor(11, 4));
    EXPECT_FALSE(test::Drag(g.board, {11, 4}, {10, 4}).moved);
    EXPECT_TRUE(g.step(2).moved);
    EXPECT_EQ(LowerRows(g.board), AfterTwo);
    EXPECT_EQ(g.board.UpMoveColorFree, 1);
}

TEST(ReplayOnTheBoard, MovesAfterTheReplayFollowTheMovesKept)
{
    OpenedGame g;
    for (int v : {1, 2, 3, 2})
        g.step(v);
    EXPECT_EQ(g.board.Steps, 4);
    // Chip 2 slides back along the bottom row.
    ASSERT_TRUE(test::Drag(g.board, {11, 5}, {11, 4}).moved);
    EXPECT_EQ(g.board.Steps, 5);
    const std::vector<LoggedMove> expected{g.game.moves[0], g.game.moves[1], {137, 136, 2}};
    EXPECT_EQ(g.logged(), expected);

    // Saved and opened again, the game replays to the same board.
    const SavedGame saved =
        std::get<SavedGame>(ParseSavedGameFile(FormatSavedGameFile(SavedGameOf(g.board, g.game.colors))));
    OpenedGame again(saved);
    for (int v = 1; v <= 3; ++v)
        EXPECT_TRUE(again.step(v).moved) << v;
    EXPECT_EQ(LowerRows(again.board), LowerRows(g.board));
}

TEST(ReplayOnTheBoard, AMoveRightAfterOpenStartsTheLogAfresh)
{
    OpenedGame g;
    ASSERT_TRUE(test::Drag(g.board, {10, 5}, {9, 5}).moved);
    EXPECT_EQ(g.logged(), (std::vector<LoggedMove>{{125, 113, 3}}));
}

// A file may list moves that do not fit its board: such a step moves nothing and never makes a
// chip where none stood, and stepping back over it takes nothing back.
TEST(ReplayOnTheBoard, AStepThatDoesNotFitMovesNothing)
{
    SavedGame game = WalkGame();
    game.moves = {{5, 17, 1}, {125, 113, 3}};
    OpenedGame g(game);
    EXPECT_FALSE(g.step(1).moved);
    EXPECT_EQ(LowerRows(g.board), Start);
    EXPECT_EQ(g.board.ChipCount, 5);
    EXPECT_TRUE(g.step(2).moved);
    EXPECT_TRUE(g.step(1).moved); // back over move 2, which was made
    EXPECT_FALSE(g.step(0).moved);
    EXPECT_EQ(LowerRows(g.board), Start);
    EXPECT_EQ(g.board.Steps, 2);
}

TEST(ReplayOnTheBoard, ChipsStartWhereTheGameKeptThemWhenTheyCan)
{
    const std::vector<int> arch{124, 136, 125, 126, 138};
    const std::vector<std::pair<std::vector<int>, std::vector<int>>> cases{
        {{100, 101, 102, 103, 104}, {100, 101, 102, 103, 104}}, // rearranged before the first move
        {{0, 101, 102, 103, 104}, arch},                        // a chip taken away reads as cell 0
        {{11, 101, 102, 103, 104}, arch},                       // row 0
        {{100, 100, 102, 103, 104}, arch},                      // twice the same cell
        {{100, 101, 102, 103, 144}, arch},                      // off the board
        {{100, 101, 102, 103}, arch},                           // too few
    };
    for (const auto& [starts, expected] : cases) {
        SavedGame game = WalkGame();
        game.chipStart = starts;
        OpenedGame g(game);
        std::vector<int> placed(g.board.ChipStart.begin() + 1, g.board.ChipStart.begin() + 6);
        EXPECT_EQ(placed, expected) << ::testing::PrintToString(starts);
        EXPECT_EQ(g.board.ChipCount, 5);
    }
}

} // namespace
} // namespace chipchain
