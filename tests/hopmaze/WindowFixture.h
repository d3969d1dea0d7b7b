#pragma once

#include "hopmaze/ui/BoardFrame.h"
#include "hopmaze/ui/PieceItems.h"
#include "hopmaze/ui/StatusStrip.h"
#include "hopmaze/ui/WindralWindow.h"
#include "shell/ui/Dialogs.h"
#include "support/InstalledDialogs.h"

#include <QAction>
#include <QGraphicsView>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

// A windral window on the offscreen platform with a fixed clock and random fractions, its
// folder of its own and scripted dialogs.
namespace hopmaze::test {

class WindralWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ui::WindralServices services;
        services.now = [this] { return now; };
        services.random = &random;
        services.folder = folder.path() + QLatin1Char('/');
        window = std::make_unique<ui::WindralWindow>(services);
        window->start();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void TearDown() override { window.reset(); }

    QAction* action(const QString& name) const { return window->findChild<QAction*>(name); }
    QAction* action(const char* name) const { return action(QLatin1String(name)); }
    QLabel* status(int index) const { return window->statusStrip()->label(index); }
    HopMaze& game() const { return window->game(); }
    ui::BoardFrame* frame() const { return window->boardFrame(); }

    // A left click on the middle of a piece's number label, as the player makes it.
    void clickLabel(int piece) const
    {
        QGraphicsView* view = frame()->view();
        ui::NumberItem* label = frame()->label(piece);
        const QPoint at = view->mapFromScene(label->mapToScene(label->boundingRect().center()));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    }

    QTemporaryDir folder;
    test_support::InstalledDialogs dialogs;
    shell::DateTime now = shell::DateTime::FromParts(2026, 12, 26, 9, 30, 15);
    shell::SeededRandom random{2026};
    std::unique_ptr<ui::WindralWindow> window;
};

} // namespace hopmaze::test
