#pragma once

#include "lattice/ui/LatticeView.h"
#include "lattice/ui/SekkorWindow.h"
#include "shell/ui/Dialogs.h"
#include "support/InstalledDialogs.h"

#include <QAction>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

// A sekkor window on the offscreen platform with a fixed clock and fixed random fractions, its
// files in a folder of its own and its dialogs answered by a script.
namespace lattice::test {

class SekkorWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ui::SekkorServices services;
        services.now = [this] { return now; };
        services.random = &random;
        services.folder = folder.path() + QLatin1Char('/');
        window = std::make_unique<ui::SekkorWindow>(services);
        window->start();
    }
    void TearDown() override { window.reset(); }

    QAction* action(const QString& name) const
    {
        auto* found = window->findChild<QAction*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    template <typename T> T* control(const QString& name) const
    {
        auto* found = window->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    // A click at the centre of point i, through the board view.
    void clickPoint(int index)
    {
        const LatticeBoard& board = window->session().game().board();
        const LatticePos pos = board.cellXY(index);
        const QPoint at = window->board()->mapFromScene(board.metrics().centreX(pos.column),
                                                        board.metrics().centreY(pos.row));
        QTest::mouseClick(window->board()->viewport(), Qt::LeftButton, {}, at);
    }
    // The first marked nozzle, 0 when none is.
    int firstMarked() const
    {
        const LatticeGame& game = window->session().game();
        for (int i = 1; i <= game.board().pointCount(); ++i)
            if (game.state(i).markShown)
                return i;
        return 0;
    }

    shell::DateTime now = shell::DateTime::FromParts(2024, 3, 14, 10, 20, 30);
    shell::FixedRandom random{{0.5}};
    QTemporaryDir folder;
    test_support::InstalledDialogs dialogs;
    std::unique_ptr<ui::SekkorWindow> window;
};

} // namespace lattice::test
