// sekkor: the nozzle-lattice path puzzle.
#include "lattice/ui/SekkorWindow.h"
#include "shell/ui/ProgramIcon.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Lives on main's stack, so it stays valid until exec() returns and is destroyed before app.
    lattice::ui::SekkorWindow window;
    window.start();
    shell::ui::SetProgramIconAfterFirstFrame(shell::Program::Sekkor, window);
    return app.exec();
}
