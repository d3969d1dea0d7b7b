#pragma once

#include "shell/model/Program.h"

#include <QIcon>

class QWidget;

namespace shell::ui {

// The program's own window icon, drawn by code from its emblem at the usual icon sizes.
QIcon ProgramIcon(shell::Program program);

// Sets the program's icon on the application, so every window of the program carries it, once the
// shown main window has painted its first frame: drawing the icon at every size costs the start
// several milliseconds, and no player sees it before the window is up.
void SetProgramIconAfterFirstFrame(shell::Program program, QWidget& mainWindow);

} // namespace shell::ui
