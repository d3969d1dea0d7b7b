// pellowone: the earlier edition of the card-swap patience.
#include "cardswap/ui/CardGameWindow.h"
#include "shell/ui/ProgramIcon.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setWindowIcon(shell::ui::ProgramIcon(shell::Program::PellowOne));
    cardswap::ui::CardGameWindow window(cardswap::Edition::PellowOne);
    window.start();
    return app.exec();
}
