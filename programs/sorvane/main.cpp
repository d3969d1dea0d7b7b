// sorvane: the number-line colour puzzle.
#include "numberline/ui/NumberLineWindow.h"
#include "shell/ui/ProgramIcon.h"
#include "shell/ui/QuitWithLastWindow.h"

#include <QApplication>

// Starts the number-line window as the Sorvane variant, which also selects its look; the window is
// destroyed before the application object it depends on.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setWindowIcon(shell::ui::ProgramIcon(shell::Program::Sorvane));
    shell::ui::QuitWithLastWindow(app);
    numberline::ui::NumberLineWindow window(numberline::Variant::Sorvane);
    window.start();
    return app.exec();
}
