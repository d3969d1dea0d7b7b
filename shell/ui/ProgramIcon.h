#pragma once

#include "shell/model/Program.h"

#include <QIcon>

namespace shell::ui {

// The program's own window icon, drawn by code from its emblem at the usual icon sizes. A main
// sets it on the application, so every window of the program carries it.
QIcon ProgramIcon(shell::Program program);

} // namespace shell::ui
