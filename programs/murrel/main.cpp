// murrel: the covered-targets card game.
#include "cardswap/ui/CardGameWindow.h"
#include "shell/ui/ProgramIcon.h"

#include <QApplication>

// Opens the card game window in its Murrel edition and returns the event loop's result as the exit
// code.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setWindowIcon(shell::ui::ProgramIcon(shell::Program::Murrel));
    cardswap::ui::CardGameWindow window(cardswap::Edition::Murrel);
    window.start();
    return app.exec();
}
