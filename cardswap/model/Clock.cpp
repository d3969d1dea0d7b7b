/*
 * Derives the elapsed time from the start time at each tick and formats the captions. Hiding the
 * clock only blanks its caption; the time still advances.
 */
#include "cardswap/model/CardTable.h"

#include "shell/model/Text.h"

namespace cardswap {

void CardTable::ClockTick(shell::DateTime now)
{
    state.ElapsedTime = now - state.StartTime;
}

std::string CardTable::TimeCaption() const
{
    if (state.ClockHidden)
        return {};
    return "Time: " + shell::FormatDateTime(state.ElapsedTime, " h:mm:ss");
}

std::string CardTable::ScoreCaption() const
{
    return "   Score:    " + shell::FormatNumber(state.Score, "###0") + "   ";
}

} // namespace cardswap
