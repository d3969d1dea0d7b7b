#include "shell/ui/Pacer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <algorithm>

namespace shell::ui {

bool Pacer::holdClose(QWidget* window)
{
    if (!busy())
        return false;
    heldClose_ = window;
    return true;
}

Pacer::Busy::Busy(Pacer& pacer)
    : pacer_(pacer)
{
    ++pacer_.depth_;
}

Pacer::Busy::~Busy()
{
    if (--pacer_.depth_ > 0 || !pacer_.heldClose_)
        return;
    QWidget* window = pacer_.heldClose_;
    pacer_.heldClose_ = nullptr;
    // Not now: we are still inside the command's handler, whose window must outlive it. The
    // timer is bound to the window, so it never fires on one that was destroyed meanwhile.
    QTimer::singleShot(0, window, [window] { window->close(); });
}

void RealPacer::pause(double seconds)
{
    if (!(seconds > 0))
        return;
    // Nanoseconds: the deal's pauses are a few milliseconds each and add up over a hundred cards.
    const qint64 span = static_cast<qint64>(seconds * 1e9);
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        // Repaints and window-system traffic go through; clicks and keys wait until the end.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        const qint64 left = span - clock.nsecsElapsed();
        if (left <= 0)
            break;
        // Sleep in small steps rather than spin, but never past the end.
        QThread::usleep(static_cast<unsigned long>(std::min<qint64>(left / 1000 + 1, 1000)));
    }
}

} // namespace shell::ui
