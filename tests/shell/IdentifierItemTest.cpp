#include "shell/ui/IdentifierItem.h"
#include "shell/ui/MenuItems.h"
#include "support/IdentifierInSight.h"

#include <QAction>
#include <QMenuBar>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace {

using shell::ui::AddItem;
using shell::ui::AddMenu;

// A bar laid out as the games' are: three menus, then the identifier, then the status items the
// card games put after it.
struct Bar {
    explicit Bar(bool itemsAfter)
    {
        bar->setNativeMenuBar(false);
        AddMenu(bar.get(), "mnuGame", QStringLiteral("&Game"));
        AddMenu(bar.get(), "mnuOptions", QStringLiteral("&Options"));
        AddMenu(bar.get(), "mnuHelp", QStringLiteral("&Help"));
        id = AddItem(bar.get(), "mnuID", QStringLiteral("Game ID: "));
        shell::ui::KeepIdentifierInSight(bar.get(), id);
        if (itemsAfter) {
            AddItem(bar.get(), "mnuScore", QStringLiteral("Score: 1234"));
            AddItem(bar.get(), "mnuTime", QStringLiteral("Timer: 00:12:34"));
        }
        bar->show();
    }

    std::unique_ptr<QMenuBar> bar = std::make_unique<QMenuBar>();
    QAction* id;
};

struct Case {
    const char* name;
    QString text;
    int width;
    bool itemsAfter;
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

class IdentifierItem : public testing::TestWithParam<Case> {};

TEST_P(IdentifierItem, StaysOnTheBarWithItsWholeTextInTheTooltip)
{
    const Case& c = GetParam();
    Bar b(c.itemsAfter);
    b.bar->resize(c.width, b.bar->sizeHint().height());
    b.id->setText(c.text);

    EXPECT_TRUE(test_support::IdentifierInSight(b.bar.get(), b.id));
    EXPECT_EQ(b.id->text(), c.text);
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
        const int full = shell::ui::MenuBarFullWidth(b.bar.get());
        b.bar->resize(full, b.bar->sizeHint().height());
        const QRect whole = b.bar->actionGeometry(b.id);
        // One pixel less and the identifier gives the pixel up, nothing goes into the overflow.
        b.bar->resize(full - 1, b.bar->sizeHint().height());
        EXPECT_EQ(b.bar->actionGeometry(b.id).width(), whole.width() - 1) << itemsAfter;
        EXPECT_TRUE(test_support::IdentifierInSight(b.bar.get(), b.id)) << itemsAfter;
    }
}

} // namespace
