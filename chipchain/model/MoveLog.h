#pragma once

#include <vector>

namespace chipchain {

// One move: the chip numbered chip went from cell index from to cell index to.
struct LoggedMove {
    int from = 0;
    int to = 0;
    int chip = 0;
    friend bool operator==(const LoggedMove&, const LoggedMove&) = default;
};

// The moves of a game by step number, from step 1. It grows with the game, so a long game
// loses no move; a step never written reads as (0, 0, 0).
class MoveLog {
public:
    void record(int step, const LoggedMove& move);
    LoggedMove at(int step) const;
    void clear() { moves_.clear(); }

private:
    std::vector<LoggedMove> moves_; // step s at s - 1
};

} // namespace chipchain
