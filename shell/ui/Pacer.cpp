#include "shell/ui/Pacer.h"

#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <cmath>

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
    // A local loop that a single-shot timer ends: repaints and window-system traffic go through,
    // clicks and keys wait until the end, and between events the process sleeps.
    QEventLoop loop;
    QTimer end;
    end.setSingleShot(true);
    end.setTimerType(Qt::PreciseTimer);
    QObject::connect(&end, &QTimer::timeout, &loop, &QEventLoop::quit);
    end.start(std::chrono::milliseconds(static_cast<qint64>(std::ceil(seconds * 1000))));
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace shell::ui
