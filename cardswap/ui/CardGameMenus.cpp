/*
 * Builds the menu bar for one of three editions and answers what is ticked on it. BuildMenus fills
 * a CardGameMenus with pointers to the items it adds, and the query methods read the ticks
 * straight from those items, so no second copy of a choice can get out of step. Items an edition
 * lacks stay null, and the queries turn a null into a default answer. CardGameWindow connects the
 * items, reads the ticks before a deal and writes its status texts into the last items of the bar.
 */
#include "cardswap/ui/CardGameMenus.h"

#include "shell/ui/IdentifierItem.h"
#include "shell/ui/MenuItems.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <vector>

namespace cardswap::ui {

namespace {

using shell::ui::AddItem;
using shell::ui::AddMenu;
using shell::ui::AddSubmenu;
using shell::ui::MakeChoice;

// The rows of dashes between groups are ordinary items that do nothing when chosen.
const QString ShortDashes = QStringLiteral("--------");
const QString LongDashes = QStringLiteral("-------------------");

// Both save items start greyed; CardGameWindow::dealTable enables them after a deal, whether new
// or opened.
void AddGameMenu(QMenuBar* bar, CardGameMenus& m)
{
    QMenu* game = AddMenu(bar, "mng", QStringLiteral("&Game"));
    m.mnNG = AddItem(game, "mnNG", QStringLiteral("&New"));
    m.mnOpen = AddItem(game, "mnOpen", QStringLiteral("&Open"));
    AddItem(game, "mnuSep1", ShortDashes);
    m.mnuSave = AddItem(game, "mnuSave", QStringLiteral("&Save"));
    m.mnuSAs = AddItem(game, "mnuSAs", QStringLiteral("Save &As ..."));
    // Nothing to store before the first deal.
    m.mnuSave->setEnabled(false);
    m.mnuSAs->setEnabled(false);
    AddItem(game, "mnuSep0", ShortDashes);
    m.mnEx = AddItem(game, "mnEx", QStringLiteral("&Exit"));
}

void AddOrderItems(QMenu* options, CardGameMenus& m)
{
    AddItem(options, "mnuSep2", LongDashes);
    m.mnuOrder[0] = AddItem(options, QStringLiteral("mnuOrder(0)"), QStringLiteral("&Colour Order Only"));
    m.mnuOrder[1] = AddItem(options, QStringLiteral("mnuOrder(1)"), QStringLiteral("&Full Order"));
    MakeChoice({m.mnuOrder[0], m.mnuOrder[1]});
    AddItem(options, "mnuSep3", LongDashes)->setEnabled(false);
}

void AddZoomItem(QMenu* options, CardGameMenus& m)
{
    AddItem(options, "mnuSep4", LongDashes);
    m.mnuZoom = AddItem(options, "mnuZoom", QStringLiteral("Zoom Card"));
    m.mnuZoom->setCheckable(true);
}

void AddOptionsMenu(QMenuBar* bar, CardGameMenus& m)
{
    QMenu* options = AddMenu(bar, "mnuOpt", QStringLiteral("O&ptions"));
    // The same index means different things per edition: mnu2Sets[0] is one set in pellow but two
    // different sets in pellowone. Reordering items here means changing tickedCardSet too.
    switch (m.edition) {
    case Edition::Pellow:
        m.mnu2Sets[0] = AddItem(options, QStringLiteral("mnu2Sets(0)"), QStringLiteral("One Card Se&t"));
        m.mnu2Sets[1] =
            AddItem(options, QStringLiteral("mnu2Sets(1)"), QStringLiteral("Two Si&milar Card Sets"));
        m.mnu2Sets[2] =
            AddItem(options, QStringLiteral("mnu2Sets(2)"), QStringLiteral("Two&Different Card Sets"));
        MakeChoice({m.mnu2Sets[0], m.mnu2Sets[1], m.mnu2Sets[2]});
        AddOrderItems(options, m);
        m.mnuNpl = AddItem(options, "mnuNpl", QStringLiteral("Ne&w Player"));
        AddZoomItem(options, m);
        break;
    case Edition::PellowOne:
        m.mnu2Sets[0] =
            AddItem(options, QStringLiteral("mnu2Sets(0)"), QStringLiteral("Two &Different Card Sets"));
        m.mnu2Sets[1] =
            AddItem(options, QStringLiteral("mnu2Sets(1)"), QStringLiteral("Two Si&milar Card Sets"));
        MakeChoice({m.mnu2Sets[0], m.mnu2Sets[1]});
        AddOrderItems(options, m);
        m.mnuNpl = AddItem(options, "mnuNpl", QStringLiteral("Ne&w Player"));
        break;
    case Edition::Murrel: {
        QMenu* level = AddSubmenu(options, "mnuLevel", QStringLiteral("Level"));
        // A submenu is a QMenu, so its menuAction is stored to fit the QAction pointers of the
        // struct.
        m.mnuLevel = level->menuAction();
        m.mnu13 = AddItem(level, "mnu13", QStringLiteral("Beginner (13 cards)"));
        m.mnu26 = AddItem(level, "mnu26", QStringLiteral("Intermediate (26 cards)"));
        m.mnu52 = AddItem(level, "mnu52", QStringLiteral("Expert (52 cards)"));
        // The 2 is the position of mnu52 in this list, the Expert item that stays in force when no
        // level file can be read.
        MakeChoice({m.mnu13, m.mnu26, m.mnu52}, 2);
        m.mnuNpl = AddItem(options, "mnuNpl", QStringLiteral("Ne&w Player"));
        AddZoomItem(options, m);
        break;
    }
    }
}

} // namespace

CardSetOption CardGameMenus::tickedCardSet() const
{
    // Pellowone needs its own branch: with its first item ticked, the tests below would find [2]
    // null and [1] unticked and answer OneSet, which it does not offer. The pointer is used
    // unchecked, so BuildMenus must have run.
    if (edition == Edition::PellowOne)
        return mnu2Sets[1]->isChecked() ? CardSetOption::TwoSimilar : CardSetOption::TwoDifferent;
    if (mnu2Sets[2] && mnu2Sets[2]->isChecked())
        return CardSetOption::TwoDifferent;
    if (mnu2Sets[1] && mnu2Sets[1]->isChecked())
        return CardSetOption::TwoSimilar;
    return CardSetOption::OneSet;
}

// The edition is tested first because murrel has no card-set items, so tickedCardSet would answer
// OneSet there.
bool CardGameMenus::secondDesign() const
{
    // murrel's targets always show the second set.
    return edition == Edition::Murrel || tickedCardSet() == CardSetOption::TwoDifferent;
}

// Without order items, as in murrel, the answer is ColourOnly.
Order CardGameMenus::tickedOrder() const
{
    return mnuOrder[1] && mnuOrder[1]->isChecked() ? Order::Full : Order::ColourOnly;
}

Level CardGameMenus::tickedLevel() const
{
    if (mnu13 && mnu13->isChecked())
        return Level::Beginner;
    if (mnu26 && mnu26->isChecked())
        return Level::Intermediate;
    return Level::Expert;
}

void CardGameMenus::chooseLevel(Level level) const
{
    // Any level other than Beginner or Intermediate picks mnu52. Outside murrel the chosen pointer
    // is null and the call does nothing.
    QAction* item = level == Level::Beginner ? mnu13 : level == Level::Intermediate ? mnu26 : mnu52;
    if (item)
        item->trigger();
}

CardGameMenus BuildMenus(QMenuBar* bar, Edition edition)
{
    CardGameMenus m;
    // Must be set before AddOptionsMenu, which switches on it; the default, Pellow, would
    // otherwise give every edition pellow's items.
    m.edition = edition;
    // The status items belong to the window's own bar, never to a desktop-wide one.
    bar->setNativeMenuBar(false);

    AddGameMenu(bar, m);
    AddOptionsMenu(bar, m);

    QMenu* help = AddMenu(bar, "mnuHelp", QStringLiteral("Help"));
    m.mnuGR = AddItem(help, "mnuGR", QStringLiteral("Game &Rules"));
    m.mnuAbout = AddItem(help, "mnuAbout", QStringLiteral("&About Game"));

    // Fifteen spaces hold the menus and the status items apart; greyed, the gap cannot be chosen.
    m.mnuBlank = AddItem(bar, "mnuBlank", QString(15, QLatin1Char(' ')));
    m.mnuBlank->setEnabled(false);
    m.mnuID = AddItem(bar, "mnuID", QStringLiteral("Game ID:    "));
    shell::ui::KeepIdentifierInSight(bar, m.mnuID);
    m.mnuScore = AddItem(bar, "mnuScore", QStringLiteral("Score:"));
    m.mnuTime = AddItem(bar, "mnuTime", QStringLiteral("Timer:"));
    return m;
}

} // namespace cardswap::ui
