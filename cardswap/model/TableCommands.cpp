/*
 * Sets the table's flags before a game is dealt or opened, and works out the start-up width and
 * the identifier caption.
 */
#include "cardswap/model/TableCommands.h"

#include "shell/model/Text.h"

#include <algorithm>

namespace cardswap {

void LoadPlayForm(CardTable& table)
{
    table.state.ClockHidden = true;
    table.state.DealCount = 0;
    table.state.GameFinished = false;
    table.CardsTags();
}

double StartWidth(double screenWidth, double screenHeight)
{
    // A 1920 by 1080 screen gives 1440, a 1024 by 768 one its full 1024.
    return std::min(screenWidth, screenHeight * 4 / 3);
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
