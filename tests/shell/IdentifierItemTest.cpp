/*
 * Checks how a menu bar shares out its width when the identifier item must stay in sight. Bar
 * builds and shows a bar, the tests then set the identifier's text and resize the bar, and the
 * results are read back from the geometry of the actions. The width tests hang on
 * MenuBarFullWidth: at that width the items keep their natural widths, just below it the blank
 * shrinks, and once the blank is used up the identifier itself gets narrower.
 */
#include "shell/ui/IdentifierItem.h"
#include "shell/ui/MenuItems.h"
#include "support/IdentifierInSight.h"

#include <QAction>
#include <QMenuBar>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <vector>

namespace {

using shell::ui::AddItem;
using shell::ui::AddMenu;

// A bar laid out as the games' are: three menus, a blank that spaces the bar out, then the
// identifier, then the status items the card games put after it.
struct Bar {
    explicit Bar(bool itemsAfter)
    {
        // Keeps the bar inside its own widget; a platform's native menu bar would leave no action
        // geometry to measure.
        bar->setNativeMenuBar(false);
        AddMenu(bar.get(), "mnuGame", QStringLiteral("&Game"));
        AddMenu(bar.get(), "mnuOptions", QStringLiteral("&Options"));
        AddMenu(bar.get(), "mnuHelp", QStringLiteral("&Help"));
        blank = AddItem(bar.get(), "mnuBlank", QString(22, QLatin1Char(' ')));
        id = AddItem(bar.get(), "mnuID", QStringLiteral("Game ID: "));
        // Called before the status items are added, so the identifier has to cope with items that
        // arrive later.
        shell::ui::KeepIdentifierInSight(bar.get(), id);
        if (itemsAfter) {
            AddItem(bar.get(), "mnuScore", QStringLiteral("Score: 1234"));
            AddItem(bar.get(), "mnuTime", QStringLiteral("Timer: 00:12:34"));
        }
        bar->show();
    }

    std::unique_ptr<QMenuBar> bar = std::make_unique<QMenuBar>();
    QAction* blank;
    QAction* id;
};

struct Case {
    const char* name;
    QString text;
    int width;
    bool itemsAfter;
};

// GoogleTest finds this overload by the argument's type and prints the name instead of the raw
// bytes of the struct.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

class IdentifierItem : public testing::TestWithParam<Case> {};

TEST_P(IdentifierItem, StaysOnTheBarWithItsWholeTextInTheTooltip)
{
    const Case& c = GetParam();
    Bar b(c.itemsAfter);
    // The width is set before the text, so the bar must lay itself out again when the text
    // changes.
    b.bar->resize(c.width, b.bar->sizeHint().height());
    b.id->setText(c.text);

    EXPECT_TRUE(test_support::IdentifierInSight(b.bar.get(), b.id));
    EXPECT_EQ(b.id->text(), c.text);
    // QRect::right() is left + width - 1, so on a bar 260 wide the last pixel allowed is 259.
    for (QAction* action : b.bar->actions())
        EXPECT_LE(b.bar->actionGeometry(action).right(), b.bar->width() - 1)
            << action->objectName().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Widths, IdentifierItem,
    testing::Values(Case{"NineLettersOnANarrowBar", QStringLiteral("Game ID = Abcdefghi"), 260, false},
                    Case{"SixteenWideLetters", QStringLiteral("Game ID: WWWWWWWWWWWWWWWW"), 300, false},
                    Case{"LongIdBeforeStatusItems",
                         QStringLiteral("Game ID: ") + QString(40, QLatin1Char('x')), 400, true},
                    Case{"ShortIdOnAWideBar", QStringLiteral("Game ID: 468JEP"), 800, true}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(IdentifierItemWidth, FullWidthIsWhatTheBarNeedsForEveryItemWhole)
{
    for (const bool itemsAfter : {false, true}) {
        Bar b(itemsAfter);
        b.id->setText(QStringLiteral("Game ID: WWWWWWWWWWWWWWWW"));
        // Wide enough that nothing has to shrink, which makes these the natural widths to compare
        // with.
        b.bar->resize(3000, b.bar->sizeHint().height());
        std::vector<int> natural;
        for (QAction* action : b.bar->actions())
            natural.push_back(b.bar->actionGeometry(action).width());
        const int full = shell::ui::MenuBarFullWidth(b.bar.get());
        b.bar->resize(full, b.bar->sizeHint().height());
        for (std::size_t i = 0; i < natural.size(); ++i)
            EXPECT_EQ(b.bar->actionGeometry(b.bar->actions()[static_cast<int>(i)]).width(), natural[i]) << i;
        // One pixel less and the blank gives the pixel up; nothing goes into the overflow.
        b.bar->resize(full - 1, b.bar->sizeHint().height());
        // Index 3 is the blank, as the three menus come before it.
        EXPECT_EQ(b.bar->actionGeometry(b.blank).width(), natural[3] - 1) << itemsAfter;
        EXPECT_TRUE(test_support::IdentifierInSight(b.bar.get(), b.id)) << itemsAfter;
    }
}

TEST(IdentifierItemWidth, TheBlankGivesItsRoomUpBeforeTheIdentifierIsCut)
{
    Bar b(false);
    b.id->setText(QStringLiteral("Game ID = Abcdefghijklmnop"));
    const int full = shell::ui::MenuBarFullWidth(b.bar.get());
    b.bar->resize(full, b.bar->sizeHint().height());
    const int blank = b.bar->actionGeometry(b.blank).width();
    const int whole = b.bar->actionGeometry(b.id).width();
    // Makes sure there is a blank worth taking from. With a blank of 80, the steps below are full
    // - 40, which the blank can cover alone, and full - 110, which leaves 30 pixels for the
    // identifier to lose.
    ASSERT_GT(blank, 40);

    b.bar->resize(full - blank / 2, b.bar->sizeHint().height());
    EXPECT_EQ(b.bar->actionGeometry(b.id).width(), whole);
    EXPECT_LT(b.bar->actionGeometry(b.blank).width(), blank);
    EXPECT_TRUE(test_support::IdentifierInSight(b.bar.get(), b.id));

    b.bar->resize(full - blank - 30, b.bar->sizeHint().height());
    EXPECT_LE(b.bar->actionGeometry(b.blank).width(), 0);
    EXPECT_LT(b.bar->actionGeometry(b.id).width(), whole);
    EXPECT_TRUE(test_support::IdentifierInSight(b.bar.get(), b.id));
}

} // namespace
