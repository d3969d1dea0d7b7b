#pragma once

#include <QAction>
#include <QMenuBar>
#include <QToolButton>
#include <gtest/gtest.h>

// Whether a menu bar shows its identifier item: on the bar, not behind the overflow arrow, with
// its whole text in the tooltip.
namespace test_support {

inline ::testing::AssertionResult IdentifierInSight(const QMenuBar* bar, const QAction* item)
{
    for (const QToolButton* arrow : bar->findChildren<QToolButton*>())
        if (arrow->isVisible())
            return ::testing::AssertionFailure() << "the overflow arrow shows";
    const QRect place = bar->actionGeometry(const_cast<QAction*>(item));
    if (place.width() <= 0 || place.right() >= bar->width())
        return ::testing::AssertionFailure() << "the item lies at " << place.left() << ".." << place.right()
                                             << " on a bar " << bar->width() << " wide";
    if (item->toolTip() != item->text())
        return ::testing::AssertionFailure() << "the tooltip is \"" << item->toolTip().toStdString() << "\"";
    return ::testing::AssertionSuccess();
}

} // namespace test_support
