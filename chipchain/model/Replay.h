#pragma once

#include "chipchain/model/Board.h"
#include "chipchain/model/MoveLog.h"

#include <string>
#include <vector>

namespace chipchain {

// The replay of an opened game on its scroll bar: how far it has gone (ReplayPos) and which step
// each change of the scroll bar asks for.
class Replay {
public:
    enum class Direction { None, Forward, Back };
    struct Step {
        Direction direction = Direction::None;
        LoggedMove move;         // the loaded move stepped over, forward or back
        bool startClock = false; // a stopped clock starts with the first change after a build
    };

    // Open: the loaded moves, none of them replayed.
    void load(std::vector<LoggedMove> moves);

    // The scroll bar now stands at value. Only a change by one from the position is a step; any
    // other leaves the position where it was. sliderUsed: the scroll bar has changed since the
    // last build (ReplaySliderUsed), so the clock has had its chance to start.
    Step change(int value, bool clockRunning, bool sliderUsed);

    int position() const { return position_; }
    int count() const { return static_cast<int>(moves_.size()); }
    const std::vector<LoggedMove>& moves() const { return moves_; }
    // Text1: "2 of 3".
    std::string positionText() const;

private:
    std::vector<LoggedMove> moves_;
    int position_ = 0;
};

// Performs a step on the board as the player's pick, drag and drop would: forward the loaded
// move, back its reverse, which may rise into the row above onto any colour. The log keeps leading
// from the start to the board shown: a step back takes the move it undoes out of it again, and
// steps only what the log holds, so a file whose moves do not fit the board cannot conjure chips.
ReleaseResult PerformReplayStep(Board& board, const Replay::Step& step);

} // namespace chipchain
