#pragma once

#include "chipchain/ui/BoardView.h"
#include "chipchain/ui/LattrixWindow.h"
#include "chipchain/ui/StatusStrip.h"
#include "shell/ui/Dialogs.h"
#include "shell/ui/Files.h"
#include "support/DataFolder.h"
#include "support/InstalledDialogs.h"
#include "support/PointerMove.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

// A lattrix window on the offscreen platform with a fixed clock and fixed random fractions, its
// files in a folder of its own and every dialog answered by a script.
namespace chipchain::test {

class LattrixWindowTest : public ::testing::Test, protected test_support::DataFolder {
protected:
    void SetUp() override { startWindow(); }
    void TearDown() override { window.reset(); }

    // A fresh window on the same folder, as a new run of the program.
    void startWindow()
    {
        window.reset();
        ui::LattrixServices services;
        services.now = [this] { return now; };
        services.random = &random;
        services.folder = folder.path() + QLatin1Char('/');
        window = std::make_unique<ui::LattrixWindow>(services);
        window->start();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    QAction* action(const char* name) const { return window->findChild<QAction*>(QLatin1String(name)); }
    QString status(int index) const { return window->statusStrip()->label(index)->text(); }
    Board& board() const { return window->board(); }

    // A press, a move and a release of the mouse on the board box at cell centres.
    QPoint cellPoint(int row, int col) const
    {
        const double w = board().cellSize();
        return window->boardView()->viewportPoint((col + 0.5) * w, (row + 0.5) * w);
    }
    // The pointer over a cell with no button held.
    void hover(int row, int col) const
    {
        test_support::MovePointer(window->boardView()->viewport(), cellPoint(row, col));
    }
    // The pointer comes over the cell first, as a player's does, so that the number under it
    // hides and the press lands on the board box.
    void press(int row, int col, Qt::KeyboardModifiers keys = {}) const
    {
        hover(row, col);
        QTest::mousePress(window->boardView()->viewport(), Qt::LeftButton, keys, cellPoint(row, col));
    }
    void release(int row, int col, Qt::KeyboardModifiers keys = {}) const
    {
        QTest::mouseRelease(window->boardView()->viewport(), Qt::LeftButton, keys, cellPoint(row, col));
    }

    test_support::InstalledDialogs dialogs;
    shell::DateTime now = shell::DateTime::FromParts(2024, 3, 9, 14, 5, 30);
    shell::FixedRandom random{{0.1, 0.5, 0.9, 0.3, 0.7}};
    std::unique_ptr<ui::LattrixWindow> window;
};

} // namespace chipchain::test
