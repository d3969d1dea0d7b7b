// windral: the hop maze.
#include "hopmaze/ui/WindralWindow.h"
#include "shell/ui/ProgramIcon.h"
#include "shell/ui/QuitWithLastWindow.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // As in lattrix, closing the main window does not end the program while other windows, such as
    // the About box, stay open.
    shell::ui::QuitWithLastWindow(app);
    hopmaze::ui::WindralWindow window;
    window.start();
    shell::ui::SetProgramIconAfterFirstFrame(shell::Program::Windral, window);
    return app.exec();
}
