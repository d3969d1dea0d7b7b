#pragma once

#include <QPointer>
#include <QWidget>

namespace shell::ui {

// The pauses of the deal, the completion and the removal: they run inside the command and take
// no input. The real pacer repaints and lets the window system through while it waits, so the
// desktop never flags the window as hung, and sleeps in between; tests install one that does not
// wait.
class Pacer {
public:
    virtual ~Pacer() = default;
    virtual void pause(double seconds) = 0;

    // While a paced command runs the window must not close under it: its close handler asks
    // holdClose() first, and the close happens when the command ends.
    bool busy() const { return depth_ > 0; }
    // True when the close was held for later; the caller then ignores the close event.
    bool holdClose(QWidget* window);

    // Marks a paced command from its start to its end.
    class Busy {
    public:
        explicit Busy(Pacer& pacer);
        ~Busy();
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;

    private:
        Pacer& pacer_;
    };

private:
    int depth_ = 0;
    // Guarded: the window may go away before the command ends.
    QPointer<QWidget> heldClose_;
};

class RealPacer : public Pacer {
public:
    void pause(double seconds) override;
};

// Does not wait; counts what it was asked for, for tests.
class InstantPacer : public Pacer {
public:
    void pause(double seconds) override
    {
        ++pauses;
        totalSeconds += seconds;
    }
    int pauses = 0;
    double totalSeconds = 0;
};

} // namespace shell::ui
