// pellow: the card-swap patience.
#include "cardswap/ui/CardGameWindow.h"
#include "shell/ui/ProgramIcon.h"

#include <QApplication>

// Opens the shared card game window as the Pellow edition, which must outlive the event loop run
// below.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setWindowIcon(shell::ui::ProgramIcon(shell::Program::Pellow));
    cardswap::ui::CardGameWindow window(cardswap::Edition::Pellow);
    window.start();
    return app.exec();
}
