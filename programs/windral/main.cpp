// windral: the hop maze.
#include "hopmaze/ui/WindralWindow.h"
#include "shell/ui/ProgramIcon.h"
#include "shell/ui/QuitWithLastWindow.h"

#include <QApplication>

// Sets up the application, its icon and its quitting rule before creating the maze window, then
// hands control to the event loop.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setWindowIcon(shell::ui::ProgramIcon(shell::Program::Windral));
    shell::ui::QuitWithLastWindow(app);
    hopmaze::ui::WindralWindow window;
    window.start();
    return app.exec();
}
