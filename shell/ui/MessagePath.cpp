/*
 * Shortens a path to a pixel width taken from the screen and measured in the message box font.
 */
#include "shell/ui/MessagePath.h"

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QScreen>
#include <QWidget>

namespace shell::ui {

QString MessagePath(const QString& path, const QWidget* near)
{
    const QScreen* screen = near ? near->screen() : QGuiApplication::primaryScreen();
    // An available width of 1920 pixels leaves the path 640; with no screen to ask, 300 stands in.
    const int room = screen ? screen->availableGeometry().width() / 3 : 300;
    const QFontMetrics metrics(QApplication::font("QMessageBox"));
    return metrics.elidedText(QDir::toNativeSeparators(path), Qt::ElideMiddle, room);
}

} // namespace shell::ui
