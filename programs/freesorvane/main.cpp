// freesorvane: the number-line colour puzzle with free cells.
#include "numberline/ui/NumberLineWindow.h"
#include "shell/ui/ProgramIcon.h"
#include "shell/ui/QuitWithLastWindow.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // Must come before the window: Qt allows no widget until the QApplication exists.
    QApplication app(argc, argv);
    shell::ui::QuitWithLastWindow(app);
    // The same window class serves sorvane; the variant passed here tells them apart.
    numberline::ui::NumberLineWindow window(numberline::Variant::FreeSorvane);
    window.start();
    shell::ui::SetProgramIconAfterFirstFrame(shell::Program::FreeSorvane, window);
    return app.exec();
}
