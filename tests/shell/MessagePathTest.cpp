#include "shell/ui/MessagePath.h"

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A path as wide as a typed name can make it still leaves the message box on the screen; a short
// one shows whole.
TEST(MessagePath, ALongPathIsElidedInTheMiddleAndAShortOneShowsWhole)
{
    QWidget near;
    const int screenWidth = near.screen()->availableGeometry().width();
    const QFontMetrics metrics(QApplication::font("QMessageBox"));

    const QString name = QString(300, QLatin1Char('n')) + QStringLiteral(".skr");
    const QString longPath = QStringLiteral("/home/player/sekkor/Games/") + name;
    const QString shown = shell::ui::MessagePath(longPath, &near);
    EXPECT_LT(metrics.horizontalAdvance(shown), screenWidth / 2);
    EXPECT_TRUE(shown.startsWith(QDir::toNativeSeparators(QStringLiteral("/home/player"))))
        << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("n.skr"))) << shown.toStdString();

    const QString shortPath = QStringLiteral("/home/player/sekkor/Games/a.skr");
    EXPECT_EQ(shell::ui::MessagePath(shortPath, &near), QDir::toNativeSeparators(shortPath));
}

} // namespace
