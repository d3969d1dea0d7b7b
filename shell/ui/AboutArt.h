#pragma once

#include "shell/model/Program.h"

#include <QPixmap>
#include <QSize>

// The About box's pictures, drawn at the size they are shown.
namespace shell::ui {

// Image2: the program's emblem (a fan of cards, a few joined circles, chips on a board, ...).
QPixmap AboutPicture(shell::Program program, QSize size);

// Image1(index), index 0 to 3: the four suits in the card games, four numbered pieces in sekkor.
QPixmap AboutSmallPicture(shell::Program program, int index, QSize size);

} // namespace shell::ui
