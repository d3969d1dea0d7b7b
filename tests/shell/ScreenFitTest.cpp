/*
 * Checks where a window's frame is placed on the usable area of a screen, and how a main window
 * larger than that area is cut down and given scroll bars. The rectangle arithmetic runs from a
 * table of fixed frames and areas, so those cases do not depend on the screen the tests run on.
 * The remaining tests use real widgets and take their expected places from the screen's own area.
 * The scrolling tests build a small main window with a label in the client's far corner, and wait
 * for the window to be exposed before they measure it.
 */
#include "shell/ui/ScreenFit.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace {

using shell::ui::FitFrame;

// One row of the placement table. The rows fill it by position, so the order of the fields must
// stay as it is.
struct PlaceCase {
    const char* name;
    QRect frame; // where the window's own rule puts its frame
    QRect available;
    // The top left corner only: a placement moves the frame and leaves its size alone.
    QPoint expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PlaceCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const PlaceCase& c, std::ostream* out)
{
    *out << c.name;
}

// The centred main windows below are lattrix's (512 x 588 at a scale of 1, 512 x 594 at 2, where
// a screen of 1280 x 1024 is 640 x 512) and windral's.
class FitFrameCase : public testing::TestWithParam<PlaceCase> {};

TEST_P(FitFrameCase, KeepsThePlaceWhereTheFrameFitsAndTheTopLeftInsideWhereItCannot)
{
    // A frame past the right or bottom is pulled back by its overhang: 400 + 400 is 800 in an area
    // 768 high, so y becomes 768 - 400 = 368. The left and top edges win over that: 1400 wide in
    // 1280 would give x = -120, and 0 is expected. The edges are those of the area, which need not
    // start at 0, as the 1280, 40 rows show.
    const PlaceCase& c = GetParam();
    EXPECT_EQ(FitFrame(c.frame, c.available), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Places, FitFrameCase,
    testing::Values(
        PlaceCase{"CentredAtScaleOne", {384, 218, 512, 588}, {0, 0, 1280, 1024}, {384, 218}},
        PlaceCase{"CentredAtScaleTwoTallerThanTheScreen", {64, -41, 512, 594}, {0, 0, 640, 512}, {64, 0}},
        PlaceCase{"CentredOnAFourKScreen", {1609, 847, 621, 466}, {0, 0, 3840, 2160}, {1609, 847}},
        PlaceCase{"FillingTheAreaExactly", {0, 0, 640, 512}, {0, 0, 640, 512}, {0, 0}},
        PlaceCase{"BelowTheMainWindowPastTheBottom", {100, 400, 640, 400}, {0, 0, 1280, 768}, {100, 368}},
        PlaceCase{"PastTheRightEdge", {900, 100, 600, 300}, {0, 0, 1280, 1024}, {680, 100}},
        PlaceCase{"LeftOfAndAboveTheArea", {-30, -5, 300, 200}, {0, 0, 1280, 1024}, {0, 0}},
        PlaceCase{"WiderThanTheAreaAndPastItsRight", {300, 10, 1400, 300}, {0, 0, 1280, 1024}, {0, 10}},
        PlaceCase{"LargerBothWays", {200, -54, 1300, 1100}, {0, 0, 1280, 1024}, {0, 0}},
        PlaceCase{"AreaBesideATaskBar", {1200, 20, 400, 300}, {1280, 40, 1920, 1040}, {1280, 40}},
        PlaceCase{
            "LargerThanAnAreaBesideATaskBar", {1300, 100, 2000, 1200}, {1280, 40, 1920, 1040}, {1280, 40}}),
    [](const testing::TestParamInfo<PlaceCase>& info) { return info.param.name; });

QRect Available(const QWidget* window)
{
    // The available geometry leaves out what the desktop reserves, such as task bars, and may
    // start away from 0, 0.
    return window->screen()->availableGeometry();
}

TEST(PlaceWindow, MovesAWindowInOrKeepsItsTopLeftOnTheScreen)
{
    QWidget window;
    window.resize(200, 100);
    const QRect area = Available(&window);
    shell::ui::PlaceWindow(&window, area.bottomRight());
    // QRect's bottom right is the last pixel inside, so a window of 200 x 100 that ends on it
    // starts 199 and 99 before it, not 200 and 100.
    EXPECT_EQ(window.pos(), area.bottomRight() - QPoint(199, 99));
    shell::ui::PlaceWindow(&window, area.topLeft() + QPoint(10, 20));
    EXPECT_EQ(window.pos(), area.topLeft() + QPoint(10, 20));

    // Plain centring would put the corner 150 to the left of the area and 100 above it.
    window.resize(area.size() + QSize(300, 200));
    shell::ui::CentreWindow(&window, area);
    EXPECT_EQ(window.pos(), area.topLeft());
}

// A main window laid out as the games' are: a menu bar over a client of fixed-place controls.
struct LaidOutWindow {
    explicit LaidOutWindow(QSize client)
    {
        window->menuBar()->addMenu(QStringLiteral("&Game"));
        auto* area = new QWidget;
        fit = new shell::ui::ScreenFitClient(window.get(), area);
        corner = new QLabel(QStringLiteral("status"), area);
        // The label ends exactly at the client's bottom right, the last spot that scrolling
        // reaches: for 1500 x 1200 it starts at 1400, 1170.
        corner->setGeometry(QRect(QPoint(client.width() - 100, client.height() - 30), QSize(100, 30)));
        // The window is not shown yet, so the menu bar's height is asked for by width and not read
        // from its geometry. The sum is the size of the whole window, which is what resizeWindow
        // takes.
        size = client + QSize(0, window->menuBar()->heightForWidth(client.width()));
        fit->resizeWindow(size);
        window->show();
    }

    // Initialised here, so it already exists when the constructor's body adds the menu and the
    // client to it.
    std::unique_ptr<QMainWindow> window = std::make_unique<QMainWindow>();
    shell::ui::ScreenFitClient* fit;
    QLabel* corner;
    QSize size;
};

TEST(ScreenFitClient, KeepsTheLaidOutSizeWhereItFits)
{
    LaidOutWindow w(QSize(300, 200));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.window.get()));
    EXPECT_EQ(w.window->size(), w.size);
    EXPECT_EQ(w.fit->widget()->size(), QSize(300, 200));
    EXPECT_FALSE(w.fit->verticalScrollBar()->isVisible());
    EXPECT_FALSE(w.fit->horizontalScrollBar()->isVisible());

    // The player's larger window takes the client with it.
    w.window->resize(500, 400);
    EXPECT_EQ(w.fit->widget()->size(), w.fit->viewport()->size());
}

TEST(ScreenFitClient, ScrollsAClientLargerThanTheScreenSoThatAllOfItCanBeReached)
{
    LaidOutWindow w(QSize(1500, 1200));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.window.get()));
    const QRect area = Available(w.window.get());
    // The checks below need a window that is too tall. On a screen high enough for it the test
    // stops here.
    ASSERT_GT(w.size.height(), area.height());

    EXPECT_TRUE(area.contains(w.window->frameGeometry()));
    EXPECT_EQ(w.fit->widget()->size(), QSize(1500, 1200));
    w.fit->ensureWidgetVisible(w.corner);
    const QRect shown(w.corner->mapToGlobal(QPoint(0, 0)), w.corner->size());
    EXPECT_TRUE(area.contains(shown));
    // Being inside the area is not enough: the label must also be the widget found at that point,
    // not clipped or covered.
    EXPECT_EQ(QApplication::widgetAt(shown.center()), w.corner);

    // Only the height is cut: the window widens by its bar, so nothing scrolls sideways.
    w.fit->resizeWindow(QSize(300, 1200));
    QApplication::processEvents();
    EXPECT_TRUE(w.fit->verticalScrollBar()->isVisible());
    EXPECT_FALSE(w.fit->horizontalScrollBar()->isVisible());
    EXPECT_EQ(w.fit->viewport()->width(), 300);

    // Back on a size that fits, the bars go.
    w.fit->resizeWindow(QSize(300, 200));
    EXPECT_EQ(w.window->size(), QSize(300, 200));
    // The client must fill the scroll area at once, before any posted event has run.
    EXPECT_EQ(w.fit->widget()->size(), w.fit->size());
    QApplication::processEvents(); // the scroll area lays its bars out on a posted request
    EXPECT_FALSE(w.fit->verticalScrollBar()->isVisible());
}

} // namespace
