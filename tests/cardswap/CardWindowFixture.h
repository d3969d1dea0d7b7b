/*
 * Gives window tests a real CardGameWindow whose services the test controls, with helpers that
 * drive it by mouse events on the view. startWindow fills a TableServices with pointers and
 * lambdas back into the fixture, so a change to now or pacer.onPause takes effect while the window
 * runs, and sound commands collect in sounds. The helpers reach the cards and the table state
 * through the window's play form, so they need a started window.
 */
#pragma once

#include "cardswap/model/CardTable.h"
#include "cardswap/ui/CardGameWindow.h"
#include "cardswap/ui/CardItem.h"
#include "cardswap/ui/PlayForm.h"
#include "shell/ui/Files.h"
#include "shell/ui/Pacer.h"
#include "support/DataFolder.h"
#include "support/PointerMove.h"

#include <QAction>
#include <QGraphicsView>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A card-game window on the offscreen platform with stand-ins for the pauses, the sound, the clock
// and the random fractions, its data files in a folder of its own.
namespace cardswap::test {

// Does not wait, and lets a test act in the middle of a paced command.
struct HookedPacer : shell::ui::InstantPacer {
    void pause(double seconds) override
    {
        InstantPacer::pause(seconds);
        // Calling an unset std::function would throw, and a test need not set a hook.
        if (onPause)
            onPause();
    }
    std::function<void()> onPause;
};

class CardWindowTest : public ::testing::Test, protected test_support::DataFolder {
protected:
    explicit CardWindowTest(Edition edition)
        : edition_(edition)
    {
    }

    void SetUp() override { startWindow(); }

    // A fresh window on the same folder, as a new run of the program.
    void startWindow()
    {
        // The old window goes first, since both would work on the same folder, pacer and random
        // source. sounds and random are not reset and carry on from the earlier window.
        window.reset();
        ui::TableServices services;
        services.pacer = &pacer;
        services.sound = [this](const std::string& command) { sounds.push_back(command); };
        services.now = [this] { return now; };
        services.random = &random;
        services.folder = folder.path() + QLatin1Char('/');
        window = std::make_unique<ui::CardGameWindow>(edition_, services);
        window->start();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    QAction* action(const char* name) const { return window->findChild<QAction*>(QLatin1String(name)); }
    QStringList namesIn(const char* menu) const
    {
        QStringList list;
        for (QAction* a : window->findChild<QMenu*>(QLatin1String(menu))->actions())
            list << a->objectName();
        return list;
    }
    ui::PlayForm* form() const { return window->playForm(); }
    CardTableState& state() const { return form()->table().state; }
    QGraphicsView* view() const { return form()->view(); }

    QPoint pointIn(int n, QPointF inside) const
    {
        // Goes from card coordinates to the scene and on to viewport pixels, where the mouse
        // events are sent. Card n must exist; shown() is the helper that copes with a null one.
        ui::CardItem* item = form()->card(n);
        return view()->mapFromScene(item->mapToScene(inside));
    }
    QPoint centreOf(int n) const { return pointIn(n, form()->card(n)->boundingRect().center()); }
    void click(int n) const { QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, centreOf(n)); }
    void clickAt(int n, QPointF inside) const
    {
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, pointIn(n, inside));
    }
    void hover(int n, QPointF inside) const
    {
        test_support::MovePointer(view()->viewport(), pointIn(n, inside));
    }

    bool shown(int n) const { return form()->card(n) && form()->card(n)->isVisible(); }
    int shownIn(int first, int last) const
    {
        int count = 0;
        for (int n = first; n <= last; ++n)
            count += shown(n);
        return count;
    }
    int plays() const
    {
        // Whole strings are compared, so an open command or another start position does not count.
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), "play voice1 from 0"));
    }

    // window is declared after pacer, sounds, now and random, so it is destroyed before the things
    // its services refer to.
    HookedPacer pacer;
    std::vector<std::string> sounds;
    shell::DateTime now = shell::DateTime::FromParts(2024, 3, 9, 14, 5, 30);
    shell::SeededRandom random{20240309};
    std::unique_ptr<ui::CardGameWindow> window;

private:
    Edition edition_;
};

} // namespace cardswap::test
