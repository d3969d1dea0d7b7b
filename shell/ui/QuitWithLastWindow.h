#pragma once

class QApplication;

namespace shell::ui {

// The program ends when its last open window closes, whichever that is: the main window, the
// rules viewer or the About box. Qt by itself ends with the main window, since the others are
// owned by it.
void QuitWithLastWindow(QApplication& app);

} // namespace shell::ui
