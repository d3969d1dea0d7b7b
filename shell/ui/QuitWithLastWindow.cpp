/*
 * Replaces Qt's own quit rule with an application-wide event filter: when a top-level widget
 * hides, a check is queued, and it quits once no visible window or dialog is left.
 */
#include "shell/ui/QuitWithLastWindow.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace shell::ui {

namespace {

// Popups, tool windows and tooltips have other window types, so they do not keep the program
// running.
bool AnyWindowOpen()
{
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = widget->windowType();
        if (widget->isVisible() && (type == Qt::Window || type == Qt::Dialog))
            return true;
    }
    return false;
}

class LastWindowWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            // Once the close has run to its end, so that the window is really gone.
            QTimer::singleShot(0, qApp, [] {
                if (!AnyWindowOpen())
                    QApplication::quit();
            });
        }
        // False lets the hide go on to its receiver.
        return false;
    }
};

} // namespace

void QuitWithLastWindow(QApplication& app)
{
    app.setQuitOnLastWindowClosed(false);
    app.installEventFilter(new LastWindowWatch(&app));
}

} // namespace shell::ui
