#pragma once

#include "numberline/ui/BoardView.h"
#include "numberline/ui/NumberLabelItem.h"
#include "numberline/ui/NumberLineWindow.h"
#include "shell/ui/Dialogs.h"
#include "shell/ui/Files.h"
#include "support/DataFolder.h"
#include "support/InstalledDialogs.h"

#include <QAction>
#include <QGraphicsEllipseItem>
#include <QGraphicsView>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>

// A number-line window on the offscreen platform with a fixed clock and fixed random fractions,
// its data files in a folder of its own. The fraction 0.37 makes every swap of the deal a = b:
// New then deals the identity board, which is at its minimum.
namespace numberline::test {

class WindowTest : public ::testing::Test, protected test_support::DataFolder {
protected:
    explicit WindowTest(Variant variant = Variant::Sorvane)
        : variant_(variant)
    {
    }

    void SetUp() override { startWindow(); }
    void TearDown() override { window.reset(); }

    void startWindow()
    {
        window.reset();
        ui::NumberLineServices services;
        services.now = [this] { return now; };
        services.random = &random;
        services.folder = folder.path() + QLatin1Char('/');
        window = std::make_unique<ui::NumberLineWindow>(variant_, services);
        window->start();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    template <typename T = QWidget> T* find(const QString& name) const { return window->findChild<T*>(name); }
    QAction* action(const char* name) const { return find<QAction>(QLatin1String(name)); }
    QString text(const char* name) const { return find<QLabel>(QLatin1String(name))->text(); }

    ui::BoardView* view() const { return window->boardView(); }
    NumberLineGame& game() const { return window->game(); }

    void clickLabel(int cell, Qt::MouseButton button = Qt::LeftButton) const
    {
        const QRectF box = view()->label(cell)->boundingRect();
        QTest::mouseClick(view()->viewport(), button, {},
                          view()->pointAt(box.center().x(), box.center().y()));
    }
    void clickWidget(const char* name) const { QTest::mouseClick(find(QLatin1String(name)), Qt::LeftButton); }

    test_support::InstalledDialogs dialogs;
    shell::DateTime now = shell::DateTime::FromParts(2005, 2, 19, 14, 37, 5);
    shell::FixedRandom random{{0.37}};
    std::unique_ptr<ui::NumberLineWindow> window;

private:
    Variant variant_;
};

} // namespace numberline::test
