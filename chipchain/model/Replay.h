#pragma once

#include "chipchain/model/Board.h"
#include "chipchain/model/MoveLog.h"

#include <string>
#include <vector>

namespace chipchain {

// The replay of an opened game on its scroll bar: how far it has gone (ReplayPos), whether the
// scroll bar has moved since the last build (ReplaySliderUsed), and which step each change of the
// scroll bar asks for.
class Replay {
public:
    enum class Direction { None, Forward, Back };
    struct Step {
        Direction direction = Direction::None;
        LoggedMove move;         // the loaded move stepped over, forward or back
        bool startClock = false; // the first step since the build starts the clock
    };

    // Open: the loaded moves, none of them replayed.
    void load(std::vector<LoggedMove> moves);
    // Every build: the clock may start again with the next step.
    void rebuilt() { sliderUsed_ = false; }

    // The scroll bar now stands at value. Only a change by one from the position is a step; any
    // other leaves the position where it was.
    Step change(int value, bool clockRunning);

    int position() const { return position_; }
    int count() const { return static_cast<int>(moves_.size()); }
    bool sliderUsed() const { return sliderUsed_; }
    const std::vector<LoggedMove>& moves() const { return moves_; }
    // Text1: "2 of 3".
    std::string positionText() const;

private:
    std::vector<LoggedMove> moves_;
    int position_ = 0;
    bool sliderUsed_ = false;
};

// Performs a step on the board as the player's pick, drag and drop would: forward the loaded
// move, back its reverse, which may rise into the row above onto any colour. The log keeps leading
// from the start to the board shown: a step back takes the move it undoes out of it again, and
// steps only what the log holds, so a file whose moves do not fit the board cannot conjure chips.
ReleaseResult PerformReplayStep(Board& board, const Replay::Step& step);

} // namespace chipchain
