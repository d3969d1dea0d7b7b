// pellowone: the earlier edition of the card-swap patience.
#include "cardswap/ui/CardGameWindow.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    cardswap::ui::CardGameWindow window(cardswap::Edition::PellowOne);
    window.start();
    return app.exec();
}
