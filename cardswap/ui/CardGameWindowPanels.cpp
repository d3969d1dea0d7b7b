#include "cardswap/ui/CardGameWindow.h"

// The commands that work through the record list and the nick-name box.
namespace cardswap::ui {

void CardGameWindow::openGame() {}

void CardGameWindow::saveGame() {}

void CardGameWindow::saveGameAs() {}

void CardGameWindow::newPlayer() {}

} // namespace cardswap::ui
