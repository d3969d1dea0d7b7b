#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QPoint>
#include <QWidget>

namespace test_support {

// The pointer comes over a point of a widget by an event of its own. QTest::mouseMove goes
// through the real cursor, which sends nothing when an earlier test left the cursor there, so
// hover tests would depend on their order.
inline void MovePointer(QWidget* widget, QPoint at)
{
    QMouseEvent over(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &over);
}

} // namespace test_support
