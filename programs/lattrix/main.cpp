// lattrix: the chip-chain puzzle.
#include "chipchain/ui/LattrixWindow.h"
#include "shell/ui/ProgramIcon.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setWindowIcon(shell::ui::ProgramIcon(shell::Program::Lattrix));
    chipchain::ui::LattrixWindow window;
    window.start();
    return app.exec();
}
