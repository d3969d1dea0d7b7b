// lattrix: the chip-chain puzzle.
#include "chipchain/ui/LattrixWindow.h"
#include "shell/ui/ProgramIcon.h"
#include "shell/ui/QuitWithLastWindow.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Closing the main window leaves the rules viewer and the About box open until they close.
    shell::ui::QuitWithLastWindow(app);
    chipchain::ui::LattrixWindow window;
    window.start();
    shell::ui::SetProgramIconAfterFirstFrame(shell::Program::Lattrix, window);
    return app.exec();
}
