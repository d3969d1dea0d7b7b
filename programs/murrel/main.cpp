// murrel: the covered-targets card game.
#include "cardswap/ui/CardGameWindow.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    cardswap::ui::CardGameWindow window(cardswap::Edition::Murrel);
    window.start();
    return app.exec();
}
