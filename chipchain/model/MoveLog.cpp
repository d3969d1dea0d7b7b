/*
 * Files moves under step numbers counted from 1.
 */
#include "chipchain/model/MoveLog.h"

namespace chipchain {

void MoveLog::record(int step, const LoggedMove& move)
{
    if (step < 1)
        return;
    const auto index = static_cast<std::size_t>(step - 1);
    if (moves_.size() <= index)
        moves_.resize(index + 1);
    // Recording a step again replaces its move; entries after it stay in place until they are
    // overwritten.
    moves_[index] = move;
}

LoggedMove MoveLog::at(int step) const
{
    if (step < 1 || static_cast<std::size_t>(step) > moves_.size())
        return {};
    return moves_[static_cast<std::size_t>(step - 1)];
}

} // namespace chipchain
