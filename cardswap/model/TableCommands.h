#pragma once

#include "cardswap/model/CardTable.h"
#include "shell/model/DateTime.h"
#include "shell/model/GameId.h"

#include <string>

// What the main window's commands do to the game state around the deal.
namespace cardswap {

// The play form's load: clock hidden, nothing dealt yet, the pictures tagged.
void LoadPlayForm(CardTable& table);

// The main window's width at start-up: the screen's, but no more than 4:3 of its height, the shape
// the table's proportions are made for, so that every row shows on a wide screen too.
double StartWidth(double screenWidth, double screenHeight);

// Open, once a row of the list was chosen (the row has set the layout and the card set).
void PrepareOpenedGame(CardTable& table);

// The menu bar's identifier item: "Game ID: " and the identifier without blanks around it.
std::string GameIdCaption(const shell::GameId& id);

} // namespace cardswap
