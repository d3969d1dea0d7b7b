/*
 * Drives saving and opening through the window's own menus and buttons, with each test run once
 * for each of the two variants. A test starts with a new window and data folder, so it has to save
 * a game before it can open one. Saving goes through Frame1 and Command2(0), opening through
 * Combo1 and Command3(0). The clock and the random fractions are fixed, which makes boards and
 * identifiers repeatable.
 */
#include "BuildNames.h"
#include "WindowFixture.h"

#include "numberline/ui/StoreCommands.h"
#include "support/IdentifierInSight.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QTimer>

namespace numberline::test {
namespace {

// The store from the main window's menus, in both builds.
class StoreWindow : public WindowTest, public ::testing::WithParamInterface<Variant> {
protected:
    StoreWindow()
        : WindowTest(GetParam())
    {
    }

    // Qt emits activated only for a choice made by the user, so changing the index in code needs
    // the signal sent by hand.
    void pickFirst(const char* list) const
    {
        auto* combo = find<QComboBox>(QLatin1String(list));
        combo->setCurrentIndex(0);
        emit combo->activated(0);
    }
};

TEST_P(StoreWindow, SaveStopsTheTimersAndOpenRebuildsTheSavedBoard)
{
    action("mnuNew_Open(0)")->trigger();
    // A move of colour 1 along row 0, then a circle selected and blinking.
    clickLabel(0);
    clickLabel(1);
    clickLabel(5);
    ASSERT_TRUE(window->blinkTimer()->isActive());
    // A copy, because opening replaces the game's board. Cell 0 is dealt a 1, so the 2 shows that
    // the move took place.
    const Board saved = game().board;
    ASSERT_EQ(saved.cells[0].number, 2);

    action("mnuSave(1)")->trigger();
    EXPECT_TRUE(find(QStringLiteral("Frame1"))->isVisible());
    EXPECT_TRUE(find(QStringLiteral("Frame3"))->isHidden());
    EXPECT_FALSE(window->blinkTimer()->isActive());
    EXPECT_FALSE(window->clockTimer()->isActive());
    clickWidget("Command2(0)");
    EXPECT_TRUE(find(QStringLiteral("Frame3"))->isVisible());

    // Deals the identity board again, so the comparison below cannot pass on cells left over from
    // before the save.
    action("mnuNew_Open(0)")->trigger();
    action("mnuNew_Open(1)")->trigger();
    pickFirst("Combo1");
    clickWidget("Command3(0)");

    // The fixed clock, 19 February 2005 at 14:37, gives 021905_1437; five spaces pad these 11
    // characters to 16.
    EXPECT_EQ(action("mnuID")->text(), QStringLiteral("Game ID: 021905_1437     "));
    for (std::size_t i = 0; i < saved.cells.size(); ++i) {
        EXPECT_EQ(game().board.cells[i].color, saved.cells[i].color) << "cell " << i;
        EXPECT_EQ(game().board.cells[i].number, saved.cells[i].number) << "cell " << i;
    }
    EXPECT_EQ(game().StepTotal(), 0);
    EXPECT_EQ(text("Label4(0)"), QStringLiteral("0"));
    EXPECT_TRUE(find(QStringLiteral("Frame3"))->isVisible());
}

// Sixteen of the widest letters, the most a saved name holds.
TEST_P(StoreWindow, AWideIdentifierStaysInSightOnTheBar)
{
    const QString id(16, QLatin1Char('W'));
    action("mnuNew_Open(0)")->trigger();
    action("mnuSave(1)")->trigger();
    auto* text8 = find<QLineEdit>(QStringLiteral("Text8"));
    text8->selectAll();
    QTest::keyClicks(text8, id);
    clickWidget("Command2(0)");
    action("mnuNew_Open(1)")->trigger();
    pickFirst("Combo1");
    clickWidget("Command3(0)");

    EXPECT_EQ(action("mnuID")->text(), QStringLiteral("Game ID: ") + id);
    EXPECT_TRUE(test_support::IdentifierInSight(window->menuBar(), action("mnuID")));
}

TEST_P(StoreWindow, SaveIsGreyedWithoutABoard)
{
    EXPECT_FALSE(action("mnuSave(0)")->isEnabled());
    // Calls the command directly, past the greyed menu item, so the store itself has to refuse.
    window->store()->save();
    EXPECT_TRUE(find(QStringLiteral("Frame1"))->isHidden());
}

INSTANTIATE_TEST_SUITE_P(Builds, StoreWindow, ::testing::Values(Variant::Sorvane, Variant::FreeSorvane),
                         BuildName);

} // namespace
} // namespace numberline::test
