#pragma once

#include <QCursor>
#include <QString>

namespace shell::ui {

// The pointer in a Windows cursor file with the file's hotspot; the arrow when the file is
// missing or damaged, so a lost data file never stops the program.
QCursor LoadCursorFile(const QString& path);

} // namespace shell::ui
