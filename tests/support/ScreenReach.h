#pragma once

#include "shell/ui/ScreenFit.h"

#include <QApplication>
#include <QMainWindow>
#include <QScrollArea>
#include <gtest/gtest.h>

// Whether the player can reach a part of a main window: the window's client is scrolled to show
// `rect` (in `widget`'s coordinates, the whole widget when empty) as the player would scroll it,
// and the part must then lie on the screen with the pointer there landing on `widget`.
namespace test_support {

inline ::testing::AssertionResult ReachedOnScreen(QMainWindow* window, QWidget* widget, QRect rect = {})
{
    if (rect.isEmpty())
        rect = widget->rect();
    auto* area = qobject_cast<QScrollArea*>(window->centralWidget());
    if (area && area->widget()->isAncestorOf(widget)) {
        const QPoint centre = widget->mapTo(area->widget(), rect.center());
        area->ensureVisible(centre.x(), centre.y(), rect.width() / 2 + 1, rect.height() / 2 + 1);
    }
    const QRect screen = shell::ui::AvailableArea(window);
    const QRect shown(widget->mapToGlobal(rect.topLeft()), rect.size());
    if (!screen.contains(shown))
        return ::testing::AssertionFailure() << "at " << shown.x() << "," << shown.y() << " " << shown.width()
                                             << "x" << shown.height() << ", off the screen";
    QWidget* hit = QApplication::widgetAt(shown.center());
    if (hit != widget && !widget->isAncestorOf(hit))
        return ::testing::AssertionFailure()
               << "the pointer lands on " << (hit ? hit->objectName().toStdString() : "nothing");
    return ::testing::AssertionSuccess();
}

} // namespace test_support
