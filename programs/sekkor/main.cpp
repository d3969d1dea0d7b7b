// sekkor: the nozzle-lattice path puzzle.
#include "lattice/ui/SekkorWindow.h"
#include "shell/ui/ProgramIcon.h"

#include <QApplication>

// Sets the program icon before the window is created, then runs the event loop until the
// application quits.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setWindowIcon(shell::ui::ProgramIcon(shell::Program::Sekkor));
    lattice::ui::SekkorWindow window;
    window.start();
    return app.exec();
}
