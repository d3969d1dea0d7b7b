#pragma once

#include <QString>

class QWidget;

namespace shell::ui {

// A file's path as a message shows it: native separators, elided in the middle where it would run
// wider than a third of the screen that near is on, so that the message box stays on the screen
// however long a name the player typed.
QString MessagePath(const QString& path, const QWidget* near);

} // namespace shell::ui
