/*
 * Draws the program's icon and holds back setting it until the main window is on screen. An event
 * filter owned by that window waits for the moment and then removes itself. A window without a
 * native handle, or one already exposed, gets the icon at once.
 */
#include "shell/ui/ProgramIcon.h"

#include "shell/ui/AboutArt.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace shell::ui {

namespace {

void SetProgramIcon(shell::Program program)
{
    QApplication::setWindowIcon(ProgramIcon(program));
}

// Waits for the window's first expose, whose handling paints and flushes the frame, and sets the
// icon just after it.
class FirstFrameWatch : public QObject {
public:
    FirstFrameWatch(shell::Program program, QWindow* window)
        : QObject(window)
        , program_(program)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // An expose event also arrives when a window stops being visible, hence the second check.
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            const shell::Program program = program_;
            // The timer fires only after this event has been handled; it captures a copy of the
            // program because the watch may be gone by then.
            QTimer::singleShot(0, qApp, [program] { SetProgramIcon(program); });
            deleteLater();
        }
        // The window must still receive the event, or it would not paint.
        return false;
    }

private:
    shell::Program program_;
};

} // namespace

QIcon ProgramIcon(shell::Program program)
{
    QIcon icon;
    for (const int side : {16, 24, 32, 48, 64, 128})
        icon.addPixmap(AboutPicture(program, QSize(side, side)));
    return icon;
}

void SetProgramIconAfterFirstFrame(shell::Program program, QWidget& mainWindow)
{
    QWindow* window = mainWindow.windowHandle();
    if (window == nullptr || window->isExposed()) {
        SetProgramIcon(program);
        return;
    }
    window->installEventFilter(new FirstFrameWatch(program, window));
}

} // namespace shell::ui
