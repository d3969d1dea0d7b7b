#include "cardswap/model/TableCommands.h"

#include "shell/model/Text.h"

namespace cardswap {

void LoadPlayForm(CardTable& table)
{
    table.state.ClockHidden = true;
    table.state.DealCount = 0;
    table.state.GameFinished = false;
    table.CardsTags();
}

void PrepareOpenedGame(CardTable& table)
{
    table.state.GameFinished = false;
}

std::string GameIdCaption(const shell::GameId& id)
{
    return "Game ID: " + shell::Trim(id);
}

} // namespace cardswap
