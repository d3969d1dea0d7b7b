#include "chipchain/model/Replay.h"

namespace chipchain {

void Replay::load(std::vector<SavedMove> moves)
{
    moves_ = std::move(moves);
    position_ = 0;
}

Replay::Step Replay::change(int value, bool clockRunning)
{
    Step step;
    if (value == position_ + 1 && position_ < count()) {
        ++position_;
        step.direction = Direction::Forward;
        step.move = moves_[static_cast<std::size_t>(position_ - 1)];
    } else if (value == position_ - 1 && position_ > 0) {
        --position_;
        step.direction = Direction::Back;
        step.move = moves_[static_cast<std::size_t>(position_)];
    }
    step.startClock = !clockRunning && !sliderUsed_ && position_ != 0;
    sliderUsed_ = true;
    return step;
}

std::string Replay::positionText() const
{
    return std::to_string(position_) + " of " + std::to_string(count());
}

} // namespace chipchain
