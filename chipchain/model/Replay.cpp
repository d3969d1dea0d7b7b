/*
 * Turns scroll bar changes into single steps and plays them on a board. Replay holds only the
 * loaded moves and the position; PerformReplayStep goes through the board's own pick and release
 * methods, so the usual move rules still decide and the board keeps its own log.
 */
#include "chipchain/model/Replay.h"

namespace chipchain {

void Replay::load(std::vector<LoggedMove> moves)
{
    moves_ = std::move(moves);
    position_ = 0;
}

Replay::Step Replay::change(int value, bool clockRunning, bool sliderUsed)
{
    Step step;
    if (value == position_ + 1 && position_ < count()) {
        ++position_;
        step.direction = Direction::Forward;
        step.move = moves_[static_cast<std::size_t>(position_ - 1)];
    } else if (value == position_ - 1 && position_ > 0) {
        --position_;
        step.direction = Direction::Back;
        // Going from 3 back to 2 crosses index 2, the same move that led forward to 3.
        step.move = moves_[static_cast<std::size_t>(position_)];
    }
    // The position is already updated, so a step back to 0 starts no clock.
    step.startClock = !clockRunning && !sliderUsed && position_ != 0;
    return step;
}

std::string Replay::positionText() const
{
    return std::to_string(position_) + " of " + std::to_string(count());
}

namespace {

bool ChipOn(const Board& board, int cell)
{
    return cell >= 0 && cell < board.cellCount() && board.view(cell).circle;
}

// The pick of a drag with the left button, on the cell of the chip.
void Pick(Board& board, int cell)
{
    const Cell at = board.cellOf(cell);
    board.Pic1MMoveSh0(at.row, at.col);
    // This sets the origin cell and marks the legal targets that Pic1MUp1 tests, so Pick must come
    // before Drop.
    board.Pic1MDown1(at.row, at.col);
    board.Pic1MMoveB1Sh0(at.row, at.col);
}

ReleaseResult Drop(Board& board, int cell)
{
    const Cell at = board.cellOf(cell);
    return board.Pic1MUp1(at.row, at.col);
}

} // namespace

ReleaseResult PerformReplayStep(Board& board, const Replay::Step& step)
{
    const LoggedMove& move = step.move;
    switch (step.direction) {
    case Replay::Direction::Forward:
        if (!ChipOn(board, move.from))
            return {};
        Pick(board, move.from);
        return Drop(board, move.to);
    case Replay::Direction::Back: {
        // Only a move the replay made is taken back: the last one logged.
        const int last = board.LoggedSteps;
        const LoggedMove logged = board.Log.at(last);
        if (last < 1 || logged.from != move.from || logged.to != move.to || !ChipOn(board, move.to))
            return {};
        // CheckPossibles reads this flag during the pick, so it is set before Pick and put back to
        // 1 straight after, ahead of the drop.
        board.UpMoveColorFree = -1;
        Pick(board, move.to);
        board.UpMoveColorFree = 1;
        ReleaseResult result = Drop(board, move.from);
        // With 3 moves logged, the drop logs the reverse as a fourth; setting the count to 2 lets
        // the next move overwrite step 3.
        if (result.moved)
            board.LoggedSteps = last - 1; // neither the way back nor the move it undid stays
        return result;
    }
    case Replay::Direction::None:
        break;
    }
    return {};
}

} // namespace chipchain
