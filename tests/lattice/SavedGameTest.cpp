/*
 * Checks the text form of a saved game in both directions, and how a session opens and replays
 * one. Round trips start a game from fixed random values, click some moves, take record() and pass
 * it through FormatSavedGame and ParseSavedGame; the refusal tests build a whole file with
 * GoodLines, change it by line index and Join it again. The line order underlies every index used
 * here: identifier, settings count, point count, prohibited count, two move counts, initial
 * nozzle, five settings, one step per point, prohibited points and last the moves. Replay tests
 * feed a record to a second session through replayStep, one position at a time.
 */
#include "lattice/model/SavedGame.h"
#include "lattice/model/LatticeSession.h"
#include "shell/model/Text.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace lattice {
namespace {

// Takes the first marked nozzle until the attempt ends or count moves are made.
void Play(LatticeSession& session, int count = 1000)
{
    LatticeGame& game = session.game();
    // The search starts again at point 1 for each move, because a click changes which nozzles are
    // marked. The lowest marked number wins, so the same board and the same count give the same
    // path.
    for (int move = 0; move < count; ++move) {
        int marked = 0;
        for (int i = 1; i <= game.board().pointCount() && marked == 0; ++i)
            if (game.state(i).markShown)
                marked = i;
        if (marked == 0)
            return;
        game.click(game.board().cellXY(marked), false);
    }
}

// A session with predictable random values and a count of ended attempts. The hook keeps a pointer
// to this object, so it must stay where it was built: a copy or a move would leave the hook
// counting in the old one.
struct Session {
    explicit Session(std::vector<double> fractions = {0.5, 0.1, 0.9, 0.3, 0.7, 0.05})
        : random(std::move(fractions))
    {
        session.setGameOverHook([this] { ++gameOvers; });
    }
    // Declared before the session and so destroyed after it.
    shell::FixedRandom random;
    LatticeSession session;
    int gameOvers = 0;
};

TEST(SaveFile, RightAfterNewAtSizeSevenWithTheDefaults)
{
    Session s;
    s.session.newGame("QCQ6r6", s.random);
    const LatticeGame& game = s.session.game();
    const std::vector<int> prohibited = game.board().prohibited();
    ASSERT_FALSE(prohibited.empty());
    const std::vector<std::string> lines = shell::SplitLines(FormatSavedGame(s.session.record()));
    // The first seven lines are the identifier and six numbers, then come five settings, one step
    // for each of the 323 points and the prohibited points. Nothing has been played, so no move
    // lines follow.
    ASSERT_EQ(lines.size(), 7u + 5 + 323 + prohibited.size());
    // The numbers of the head carry a blank on each side, the settings from the eighth line on do
    // not. A choice is stored as 0 or -1: the -1 after the size stands for attempt 0, which is
    // selected by default.
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 12),
              (std::vector<std::string>{
                  "QCQ6r6", " 5 ", " 323 ", shell::PrintNumber(static_cast<long long>(prohibited.size())),
                  " 0 ", " 0 ", shell::PrintNumber(game.initialCell()), "7", "-1", "0", "0", "0"}));
    // Points count from 1 and the list from 0: the step of point 1 is at index 12, right behind
    // the settings, and that of point 323 at index 334.
    for (int i = 1; i <= 323; ++i)
        EXPECT_EQ(lines[static_cast<std::size_t>(11 + i)], std::to_string(game.board().cellStep(i)));
    // Prohibited points are padded to three digits, so point 5 would be written as 005.
    EXPECT_EQ(lines[12 + 323], shell::FormatNumber(prohibited[0], "000"));
    EXPECT_EQ(lines.back().size(), 3u);
    EXPECT_NE(FormatSavedGame(s.session.record()).find("QCQ6r6\r\n 5 \r\n"), std::string::npos);
}

TEST(SaveFile, BeforeAnyNewHoldsTheIdentifierAndSixZeros)
{
    LatticeSession session;
    SavedGame file = session.record();
    // The identifier is set on the record by hand, since a session that never had a new game has
    // none to save.
    file.gameId = "typed";
    EXPECT_EQ(FormatSavedGame(file), "typed\r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n");
}

TEST(SaveFile, ReadsBackWhatWasPlayedInBothAttempts)
{
    Session s;
    // Neither size nor colour is left at its default, so that a setting lost on the way through
    // the file shows up in the comparison.
    s.session.options.size.choose(1);
    s.session.options.colour.choose(1);
    s.session.newGame("ab12CD", s.random);
    Play(s.session, 4);
    // Selecting the other attempt keeps the four moves of the first one in the record; only the
    // list of the selected attempt grows from here.
    s.session.selectAttempt(1);
    Play(s.session, 3);
    const SavedGame saved = s.session.record();
    EXPECT_EQ(saved.moves[0].size(), 4u);
    EXPECT_EQ(saved.moves[1].size(), 3u);
    const SavedGameParse parsed = ParseSavedGame(FormatSavedGame(saved));
    ASSERT_TRUE(parsed.game) << parsed.error;
    EXPECT_EQ(*parsed.game, saved);
}

// A comma ends the identifier for the reader, so "ab,cd" comes back as "ab" while the rest of the
// file still reads as a whole game.
TEST(OpenFile, AnIdentifierIsReadUpToItsComma)
{
    Session s;
    s.session.newGame("ab,cd", s.random);
    const SavedGameParse parsed = ParseSavedGame(FormatSavedGame(s.session.record()));
    ASSERT_TRUE(parsed.game) << parsed.error;
    EXPECT_EQ(parsed.game->gameId, "ab");
}

TEST(OpenFile, WhatSaveWroteBeforeAnyBoardOpensAsNoBoard)
{
    SavedGame empty = LatticeSession().record();
    empty.gameId = "typed";
    const std::string bytes = FormatSavedGame(empty);
    const SavedGameParse parsed = ParseSavedGame(bytes);
    ASSERT_TRUE(parsed.game) << parsed.error;
    EXPECT_FALSE(parsed.game->hasBoard());

    Session s;
    s.session.newGame("before", s.random);
    // The session holds a board and two moves before it opens the empty game, so the checks below
    // prove that open() clears them.
    Play(s.session, 2);
    s.session.open(*parsed.game);
    EXPECT_FALSE(s.session.hasBoard());
    EXPECT_EQ(s.session.gameId(), "typed");
    // A game without a board has no settings of its own; the size stays at the 7 that was chosen
    // before.
    EXPECT_EQ(s.session.options.boardSize(), 7);
    EXPECT_EQ(FormatSavedGame(s.session.record()), bytes);

    // Anything after the six zeros is no game without a board.
    for (const char* more : {"0\r\n", "\r\n", "7"}) {
        const SavedGameParse longer = ParseSavedGame(bytes + more);
        EXPECT_FALSE(longer.game) << more;
        EXPECT_EQ(longer.error, "line 8 follows the counts of a game without a board");
    }
}

TEST(OpenFile, MoreMovesThanNozzlesAreAccepted)
{
    Session s;
    s.session.options.size.choose(0);
    s.session.newGame("id", s.random);
    SavedGame file = s.session.record();
    const int nozzle = s.session.game().initialCell();
    // The same nozzle a hundred times: the reader checks each move's point on its own and does not
    // ask whether it was taken before.
    file.moves[0].assign(100, nozzle);
    EXPECT_TRUE(ParseSavedGame(FormatSavedGame(file)).game);
}

// The reader takes no more than the largest game: the longest identifier, a size 9 board and
// three full lists of its highest point fit the bound.
TEST(SaveFile, TheLargestGameFitsTheReadersBound)
{
    // Size 9 gives 6 * 81 + 4 * 9 + 1 = 523 points, so a point number takes three digits.
    const int points = LatticeMetrics(MaxSize).pointCount();
    SavedGame game;
    game.gameId = std::string(shell::MaxGameIdLength, 'W');
    // -1 is the longer of the two stored choices, with two characters against one for 0.
    game.settings = {MaxSize, -1, -1, -1, -1};
    game.steps.assign(static_cast<std::size_t>(points), 2);
    game.prohibited.assign(MaxSavedCount, points);
    game.moves = {std::vector<int>(MaxSavedCount, points), std::vector<int>(MaxSavedCount, points)};
    game.initialCell = points;
    EXPECT_LE(FormatSavedGame(game).size(), MaxSavedGameBytes);
}

// A file without prohibited nozzles but point 1, with the lines as a list to damage. Points 1, 3
// and 5 lie on the top row, nozzles at every size.
std::vector<std::string> GoodLines(int size = 4)
{
    // The point count must follow from the size or the file is refused: size 4 gives 96 + 16 + 1 =
    // 113, size 7 gives 294 + 28 + 1 = 323.
    const int points = 6 * size * size + 4 * size + 1;
    std::vector<std::string> lines{"game", " 5 ", shell::PrintNumber(points), " 1 ", " 1 ", " 0 ", " 3 "};
    lines.insert(lines.end(), {std::to_string(size), "-1", "0", "0", "0"});
    for (int i = 0; i < points; ++i)
        lines.push_back("1");
    // At size 4 the steps fill indexes 12 to 124, so the prohibited point 1 is at index 125 and
    // the single move, to point 5, at 126. The damage table below relies on these two places.
    lines.push_back("001");
    lines.push_back("005");
    return lines;
}

std::string Join(const std::vector<std::string>& lines)
{
    std::string out;
    for (const std::string& line : lines)
        out += line + "\r\n";
    return out;
}

// One change to the lines of GoodLines(): either a line gets another text, or the file is cut off
// so that this line is the first one lacking.
struct Damage {
    const char* name;
    std::size_t line; // 0-based
    const char* text; // nullptr: the file ends before this line
};

// GoogleTest finds this by argument type and prints the name in place of the raw bytes of the
// struct.
void PrintTo(const Damage& d, std::ostream* os)
{
    *os << d.name;
}

class DamagedFile : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedFile, IsRefusedWithAReason)
{
    std::vector<std::string> lines = GoodLines();
    // The undamaged file has to open first; otherwise a refusal below could come from something
    // other than the damage.
    ASSERT_TRUE(ParseSavedGame(Join(lines)).game) << ParseSavedGame(Join(lines)).error;
    const Damage d = GetParam();
    if (d.text)
        lines[d.line] = d.text;
    else
        lines.resize(d.line);
    const SavedGameParse parsed = ParseSavedGame(Join(lines));
    EXPECT_FALSE(parsed.game);
    EXPECT_FALSE(parsed.error.empty());
    if (!d.text && d.line > 0) {
        EXPECT_EQ(parsed.error, "the file ends after line " + std::to_string(d.line));
    }
}

// The first line is the identifier: one longer than an identifier can be is no saved game.
TEST(OpenFile, AFirstLineLongerThanAGameIdIsRefused)
{
    // The limit itself must still open, one character more must not, and 10000 shows that the
    // reason stays the same far beyond it.
    for (const std::size_t length :
         {shell::MaxGameIdLength, shell::MaxGameIdLength + 1, std::size_t(10000)}) {
        std::vector<std::string> lines = GoodLines();
        lines[0] = std::string(length, 'x');
        const SavedGameParse parsed = ParseSavedGame(Join(lines));
        if (length <= shell::MaxGameIdLength) {
            EXPECT_TRUE(parsed.game) << parsed.error;
        } else {
            EXPECT_FALSE(parsed.game) << length;
            EXPECT_EQ(parsed.error, "its first line is longer than a Game ID can be");
        }
    }
}

// Each entry breaks one rule of a size 4 file. Index 20 falls among the steps, where 3 and -1 are
// refused. Point 2 is a gap in the top row, 114 is one past the last point, and point 1 is
// prohibited, so neither a move nor the initial nozzle may name it. The names become test names,
// which allow no blanks.
INSTANTIATE_TEST_SUITE_P(
    Checks, DamagedFile,
    ::testing::Values(Damage{"Empty", 0, nullptr}, Damage{"FourSettings", 1, " 4 "},
                      Damage{"NoSettingsButABoard", 1, " 0 "}, Damage{"CountNotANumber", 2, "x"},
                      Damage{"NegativeCount", 3, "-1 "}, Damage{"CountBeyond16Bits", 4, " 40000 "},
                      Damage{"NoInitialLine", 6, nullptr}, Damage{"SizeThree", 7, "3"},
                      Damage{"SizeTen", 7, "10"}, Damage{"WrongPointCount", 2, " 112 "},
                      Damage{"SettingNotANumber", 9, "yes"}, Damage{"StepThree", 20, "3"},
                      Damage{"StepNegative", 20, "-1"}, Damage{"ShortOfSteps", 100, nullptr},
                      Damage{"ShortOfMoves", 126, nullptr}, Damage{"ProhibitedGapPoint", 125, "002"},
                      Damage{"ProhibitedBeyondBoard", 125, "114"}, Damage{"MoveOnProhibited", 126, "001"},
                      Damage{"MoveZero", 126, "000"}, Damage{"InitialProhibited", 6, " 1 "},
                      Damage{"InitialGapPoint", 6, " 2 "}),
    [](const auto& info) { return std::string(info.param.name); });

struct SizeCase {
    int size;
    const char* refusal; // nullptr: the file opens
};

void PrintTo(const SizeCase& c, std::ostream* os)
{
    *os << "size " << c.size;
}

class FileOfSize : public ::testing::TestWithParam<SizeCase> {};

// Each file is whole for its size, so only the size itself can refuse it.
TEST_P(FileOfSize, OpensFromFourToNine)
{
    const SizeCase c = GetParam();
    // GoodLines() works out the point count for sizes 3 and 10 too, so count and size agree even
    // in the files that are refused.
    const SavedGameParse parsed = ParseSavedGame(Join(GoodLines(c.size)));
    if (c.refusal) {
        EXPECT_FALSE(parsed.game);
        EXPECT_EQ(parsed.error, c.refusal);
        return;
    }
    ASSERT_TRUE(parsed.game) << parsed.error;
    LatticeSession session;
    session.open(*parsed.game);
    EXPECT_EQ(session.options.boardSize(), c.size);
    EXPECT_EQ(session.boardSize(), c.size);
}

INSTANTIATE_TEST_SUITE_P(Sizes, FileOfSize,
                         ::testing::Values(SizeCase{3, "its board size 3 is not 4 to 9"},
                                           SizeCase{4, nullptr}, SizeCase{9, nullptr},
                                           SizeCase{10, "its board size 10 is not 4 to 9"}),
                         [](const auto& info) { return "Size" + std::to_string(info.param.size); });

SavedGame OpenedFile(const std::vector<std::string>& lines)
{
    const SavedGameParse parsed = ParseSavedGame(Join(lines));
    EXPECT_TRUE(parsed.game) << parsed.error;
    // EXPECT_TRUE lets the test run on after a refusal, so an empty game is returned rather than
    // reading an optional that holds nothing.
    return parsed.game.value_or(SavedGame{});
}

TEST(Open, AppliesTheSettingsAndMarksTheFirstSavedMove)
{
    std::vector<std::string> lines = GoodLines();
    // In the file -1 selects attempt 0 and 0 selects attempt 1.
    lines[8] = "0";   // attempt 1
    lines[9] = "-1";  // no prohibited nozzles chosen (the board still has its one)
    lines[11] = "-1"; // different colours
    LatticeSession session;
    const SavedGame file = OpenedFile(lines);
    // open() is given the game after the attempt has been selected from it; the two calls belong
    // together in this order.
    session.selectAttempt(LatticeSession::AttemptOf(file));
    session.open(file);
    EXPECT_EQ(session.selectedAttempt(), 1);
    EXPECT_EQ(session.options.boardSize(), 4);
    // A stored -1 in the prohibited, initial and colour settings comes back as the second choice,
    // index 1, and a stored 0 as the first.
    EXPECT_EQ(session.options.prohibited.chosen(), 1);
    EXPECT_EQ(session.options.initial.chosen(), 0);
    EXPECT_EQ(session.options.colour.chosen(), 1);
    EXPECT_TRUE(session.fromSavedGame());
    EXPECT_EQ(session.gameId(), "game");
    // The file names 3 as its initial nozzle, but the first saved move, 5, takes its place.
    EXPECT_EQ(session.game().initialCell(), 5);
    EXPECT_TRUE(session.game().state(5).markShown);
    EXPECT_TRUE(session.game().board().point(1).prohibited);
    EXPECT_EQ(session.newGameSettings(), (std::vector<std::string>{"4", "0", "-1", "0", "-1"}));
    // Right after Open nothing has been played.
    EXPECT_TRUE(session.record().moves[0].empty());
    EXPECT_EQ(session.record().initialCell, 5);
}

TEST(Open, WithoutMovesKeepsTheSavedInitialUnmarked)
{
    std::vector<std::string> lines = GoodLines();
    // The count and the move line have to go together, or the file would no longer match its own
    // head.
    lines[4] = " 0 ";
    lines.pop_back();
    LatticeSession session;
    session.open(OpenedFile(lines));
    EXPECT_EQ(session.game().initialCell(), 3);
    EXPECT_FALSE(session.game().state(3).markShown);
    EXPECT_FALSE(session.game().awaitingInitialPick());
}

TEST(Replay, WishedInitialTakesTheFirstSavedMoveAndRecordsIt)
{
    Session s;
    s.session.options.size.choose(2);
    s.session.newGame("game", s.random);
    Play(s.session);
    ASSERT_EQ(s.gameOvers, 1);
    const int score = s.session.moveCount();
    SavedGame file = s.session.record();
    // The fourth setting is the choice of initial nozzle. Together with the 0 below it makes a
    // file in which no initial nozzle is known and the player is to pick one.
    file.settings[3] = -1; // "Wished Initial ChessPiece "
    file.initialCell = 0;

    Session opened;
    opened.session.open(OpenedFile(shell::SplitLines(FormatSavedGame(file))));
    EXPECT_TRUE(opened.session.game().awaitingInitialPick());
    EXPECT_EQ(opened.session.game().initialCell(), 0);
    // Positions count from 1: step 1 takes the first saved move, which also ends the wait for a
    // pick.
    opened.session.replayStep(0, 1);
    EXPECT_EQ(opened.session.moveCount(), 1);
    for (int v = 2; v <= static_cast<int>(file.moves[0].size()); ++v)
        opened.session.replayStep(0, v);
    // The last replayed move ends the attempt just as the last click did, so the hook runs once
    // here as well.
    EXPECT_EQ(opened.gameOvers, 1);
    EXPECT_EQ(opened.session.moveCount(), score);
    EXPECT_EQ(opened.session.record().moves[0], file.moves[0]);
}

TEST(Replay, UnderWishedInitialTheFirstStepEndsThePick)
{
    Session s;
    s.session.options.size.choose(2);
    s.session.newGame("game", s.random);
    Play(s.session, 3);
    SavedGame file = s.session.record();
    file.settings[3] = -1; // "Wished Initial ChessPiece "

    Session opened;
    opened.session.open(file);
    opened.session.replayStep(0, 1);
    ASSERT_EQ(opened.session.moveCount(), 1);
    EXPECT_FALSE(opened.session.game().awaitingInitialPick());
    // A free nozzle that is no target of move 1 stays unmarked when clicked.
    const LatticeGame& game = opened.session.game();
    int other = 0;
    for (int i = 1; i <= game.board().pointCount() && other == 0; ++i)
        if (game.board().isNozzle(i) && !game.state(i).discShown && !game.state(i).markShown)
            other = i;
    ASSERT_NE(other, 0);
    // While a pick is awaited, a click on a free nozzle could choose it as the initial one. That
    // it stays unmarked shows the pick was over after step 1.
    opened.session.game().click(game.board().cellXY(other), false);
    EXPECT_FALSE(game.state(other).markShown);

    // Saved without an initial nozzle, the path's first nozzle becomes it.
    file.initialCell = 0;
    Session again;
    again.session.open(file);
    again.session.replayStep(0, 1);
    // Going back to the original position marks the initial nozzle again, which shows that the
    // first step stored it and did not only take it.
    again.session.originalPosition();
    EXPECT_EQ(again.session.game().initialCell(), file.moves[0].front());
    EXPECT_TRUE(again.session.game().state(file.moves[0].front()).markShown);
}

TEST(Replay, AJumpOrAStepBackTakesNothing)
{
    Session s;
    s.session.options.size.choose(2);
    s.session.newGame("game", s.random);
    Play(s.session, 6);
    const SavedGame file = s.session.record();

    Session opened;
    opened.session.open(file);
    opened.session.replayStep(0, 1);
    opened.session.replayStep(0, 2);
    opened.session.replayStep(0, 4); // a jump: move 4 is not marked yet
    EXPECT_EQ(opened.session.moveCount(), 2);
    opened.session.replayStep(0, 1); // back onto a taken nozzle
    opened.session.replayStep(0, 0);
    // Position 0 and a position past the six saved moves are ignored too.
    opened.session.replayStep(0, 99);
    EXPECT_EQ(opened.session.moveCount(), 2);
    // Position 3 is next after the two taken moves, so it still works: the ignored steps have not
    // disturbed the replay.
    opened.session.replayStep(0, 3);
    EXPECT_EQ(opened.session.moveCount(), 3);
}

} // namespace
} // namespace lattice
