// sorvane: the number-line colour puzzle.
#include "numberline/ui/NumberLineWindow.h"
#include "shell/ui/ProgramIcon.h"
#include "shell/ui/QuitWithLastWindow.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    shell::ui::QuitWithLastWindow(app);
    numberline::ui::NumberLineWindow window(numberline::Variant::Sorvane);
    window.start();
    // Program and Variant are separate enums; keep both naming the same game.
    shell::ui::SetProgramIconAfterFirstFrame(shell::Program::Sorvane, window);
    // Blocks until the application quits, then hands back its exit code.
    return app.exec();
}
