/*
 * Checks two duties of the pacer: holding back a window close while a command is running, and
 * waiting between steps. A Pacer::Busy object marks a command for as long as it lives. A close
 * asked for meanwhile is refused and repeated from the event loop after the outermost Busy has
 * ended, which is why the tests call processEvents before looking at the window. InstantPacer
 * merely records its pauses, while RealPacer is timed against the clock.
 */
#include "shell/ui/Pacer.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <sys/resource.h>

using shell::ui::InstantPacer;
using shell::ui::Pacer;
using shell::ui::RealPacer;

namespace {

// A window whose close handler asks the pacer first, as the games' main windows do.
class PacedWindow : public QWidget {
public:
    // Keeps a reference, so the pacer must outlive the window. The tests declare it first for that
    // reason.
    explicit PacedWindow(Pacer& pacer)
        : pacer_(pacer)
    {
    }
    int closeRequests = 0;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        ++closeRequests;
        // A true result means that the pacer has taken note of the window and will close it later,
        // so this request has to be ignored. That later close comes through here again and is then
        // accepted.
        if (pacer_.holdClose(this))
            event->ignore();
        else
            event->accept();
    }

private:
    Pacer& pacer_;
};

TEST(PacerClose, NotBusyClosesAtOnce)
{
    InstantPacer pacer;
    PacedWindow window(pacer);
    window.show();
    EXPECT_FALSE(pacer.busy());
    EXPECT_FALSE(pacer.holdClose(&window));
    window.close();
    EXPECT_FALSE(window.isVisible());
}

TEST(PacerClose, CloseDuringACommandWaitsForItsEnd)
{
    InstantPacer pacer;
    PacedWindow window(pacer);
    window.show();
    {
        Pacer::Busy busy(pacer);
        EXPECT_TRUE(pacer.busy());
        window.close();
        QCoreApplication::processEvents();
        EXPECT_TRUE(window.isVisible());
    }
    EXPECT_FALSE(pacer.busy());
    // Not from inside the command's own frame: the close comes from the event loop.
    EXPECT_TRUE(window.isVisible());
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.isVisible());
    // One request was held during the command, and the second came from the event loop.
    EXPECT_EQ(window.closeRequests, 2);
}

TEST(PacerClose, NestedCommandsCloseOnlyAfterTheOutermost)
{
    InstantPacer pacer;
    PacedWindow window(pacer);
    window.show();
    {
        Pacer::Busy outer(pacer);
        {
            Pacer::Busy inner(pacer);
            // The inner command ends right after this, but the outer one still counts as busy, so
            // the close stays pending.
            window.close();
        }
        EXPECT_TRUE(pacer.busy());
        QCoreApplication::processEvents();
        EXPECT_TRUE(window.isVisible());
    }
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.isVisible());
}

TEST(PacerClose, ACommandWithoutCloseLeavesTheWindowOpen)
{
    InstantPacer pacer;
    PacedWindow window(pacer);
    window.show();
    {
        Pacer::Busy busy(pacer);
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.isVisible());
    // Zero requests shows that the end of a command does not close a window by itself.
    EXPECT_EQ(window.closeRequests, 0);
}

TEST(PacerClose, WindowGoneBeforeTheEndIsNoCrash)
{
    InstantPacer pacer;
    {
        Pacer::Busy busy(pacer);
        // Declared after busy and therefore destroyed before it. When the command ends, the pacer
        // holds a pending close for a window that no longer exists.
        auto window = std::make_unique<PacedWindow>(pacer);
        window->show();
        window->close();
    }
    QCoreApplication::processEvents();
    SUCCEED();
}

TEST(InstantPacer, CountsWithoutWaiting)
{
    InstantPacer pacer;
    QElapsedTimer clock;
    clock.start();
    pacer.pause(0.058);
    pacer.pause(0.002);
    pacer.pause(5);
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_EQ(pacer.pauses, 3);
    // The requested times add up, 0.058 + 0.002 + 5, although hardly any time has passed.
    EXPECT_DOUBLE_EQ(pacer.totalSeconds, 5.06);
}

TEST(RealPacer, WaitsTheTimeAndKeepsTheLoopTurning)
{
    RealPacer pacer;
    bool timerRan = false;
    // A zero timer fires only when events are processed, so the flag proves that pause kept the
    // loop running.
    QTimer::singleShot(0, [&] { timerRan = true; });
    QElapsedTimer clock;
    clock.start();
    pacer.pause(0.06);
    const qint64 waited = clock.elapsed();
    EXPECT_GE(waited, 60);
    // A generous upper limit, so that a busy machine does not fail the test.
    EXPECT_LT(waited, 1000);
    EXPECT_TRUE(timerRan);
}

// Voluntary context switches of this thread: each is a sleep that something woke.
long WakeUps()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_nvcsw;
}

TEST(RealPacer, SleepsThroughThePauseInsteadOfPolling)
{
    RealPacer pacer;
    const long before = WakeUps();
    pacer.pause(0.3);
    // Polling every millisecond wakes about 300 times here; a timer once, with a few events around it.
    EXPECT_LT(WakeUps() - before, 30);
}

TEST(RealPacer, NothingToWaitForReturnsAtOnce)
{
    RealPacer pacer;
    QElapsedTimer clock;
    clock.start();
    pacer.pause(0);
    // A negative time must count as nothing to wait for, just like zero.
    pacer.pause(-1);
    EXPECT_LT(clock.elapsed(), 50);
}

} // namespace
