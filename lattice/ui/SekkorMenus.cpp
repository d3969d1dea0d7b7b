/*
 * Builds the menu bar of the game window and hands back its actions in one struct of plain
 * pointers, through which the window later connects, ticks and renames the items. The option items
 * form groups whose array index is also the item number of the matching option group, so one
 * helper builds a group and another copies an option group's state onto it. The struct keeps no
 * choice of its own: the ticks are set afresh from a LatticeOptions on each call of show.
 */
#include "lattice/ui/SekkorMenus.h"

#include "shell/ui/IdentifierItem.h"
#include "shell/ui/MenuItems.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace lattice::ui {

namespace {

using shell::ui::AddItem;
using shell::ui::AddMenu;
using shell::ui::AddSubmenu;

// The rows between groups are items of equals signs that do nothing.
void AddSeparator(QMenu* menu, const char* name, int width, bool enabled = false)
{
    AddItem(menu, name, QString(width, QLatin1Char('=')))->setEnabled(enabled);
}

// N is both the size of the action array and the number of captions. A shorter caption list would
// still compile and leave the last items with empty captions, so keep the two in step when adding
// an item.
template <std::size_t N>
void AddGroup(QMenu* menu, std::array<QAction*, N>& items, const char* name,
              const std::array<QString, N>& captions)
{
    for (std::size_t i = 0; i < N; ++i) {
        // The index is what the window passes on when the item is chosen, so the order of the
        // captions carries meaning: in mnOp, item 0 is "4" and item 5 is "9".
        items[i] = AddItem(menu, QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i), captions[i]);
        // Qt flips a checkable item's tick itself on a click, even when that unticks the current
        // choice. The ticks are right again only once show has run after the click.
        items[i]->setCheckable(true);
    }
}

// setChecked does not emit triggered, so setting the ticks here never counts as a new choice by
// the user.
template <std::size_t N> void ShowGroup(const std::array<QAction*, N>& items, const OptionGroup& group)
{
    for (std::size_t i = 0; i < N; ++i) {
        items[i]->setChecked(group.ticked(static_cast<int>(i)));
        items[i]->setEnabled(group.enabled(static_cast<int>(i)));
    }
}

// Lengths of the separator rows in equals signs, one for each menu that has them.
constexpr int GameRule = 17;
constexpr int ToolsRule = 13;

} // namespace

void SekkorMenus::show(const LatticeOptions& options) const
{
    ShowGroup(mnOp, options.size);
    ShowGroup(mnuProh, options.prohibited);
    ShowGroup(mnuInit, options.initial);
    ShowGroup(mnuCPColor, options.colour);
    mnGrid->setChecked(options.grid);
}

void SekkorMenus::fitTo(QMenuBar* bar, int width) const
{
    // The spacer is shown before measuring because the question is whether the bar fits with it. A
    // bar exactly as wide as the window keeps it; one pixel more hides it.
    mnuBlnkA->setVisible(true);
    if (shell::ui::MenuBarFullWidth(bar) > width)
        mnuBlnkA->setVisible(false);
}

SekkorMenus BuildSekkorMenus(QMenuBar* bar)
{
    SekkorMenus m;
    // The identifier belongs to the window's own bar, never to a desktop-wide one.
    bar->setNativeMenuBar(false);

    QMenu* game = AddMenu(bar, "mnPlay", QStringLiteral("&Game"));
    m.mnNew = AddItem(game, QStringLiteral("mnNew"), QStringLiteral("&New"));
    m.mnOpen = AddItem(game, QStringLiteral("mnOpen"), QStringLiteral("&Open"));
    AddSeparator(game, "mnBlnk1", GameRule);
    m.mnSave = AddItem(game, QStringLiteral("mnSave"), QStringLiteral("&Save"));
    m.mnSaveAs = AddItem(game, QStringLiteral("mnSaveAs"), QStringLiteral("Save &As"));
    AddSeparator(game, "mnBlnk2", GameRule);
    m.mnExit = AddItem(game, QStringLiteral("mnExit"), QStringLiteral("E&xit"));

    QMenu* tools = AddMenu(bar, "mnTools", QStringLiteral("&Tools"));
    QMenu* size = AddSubmenu(tools, "mnDesk", QStringLiteral("Si&ze"));
    AddGroup<6>(size, m.mnOp, "mnOp",
                {QStringLiteral("&4"), QStringLiteral("&5"), QStringLiteral("&6"), QStringLiteral("&7"),
                 QStringLiteral("&8"), QStringLiteral("&9")});
    AddSeparator(tools, "mnuBlnk0", ToolsRule);
    m.mnuOrig = AddItem(tools, QStringLiteral("mnuOrig"), QStringLiteral("Original Position"));
    AddSeparator(tools, "mnuBlnk1", ToolsRule);
    AddGroup<2>(tools, m.mnuProh, "mnuProh",
                {QStringLiteral("Prohibited Nozzles"), QStringLiteral("No Prohibited Nozzles")});
    AddSeparator(tools, "mnublnk2", ToolsRule);
    AddGroup<2>(tools, m.mnuInit, "mnuInit",
                {QStringLiteral("Random Initial ChessPiece "), QStringLiteral("Wished Initial ChessPiece ")});
    AddSeparator(tools, "mnuBlnk3", ToolsRule);
    AddGroup<2>(tools, m.mnuCPColor, "mnuCPColor",
                {QStringLiteral("One ChessPieces Color"), QStringLiteral("Different ChessPieces Color")});
    AddSeparator(tools, "mnuBlnk4", ToolsRule, true);
    m.mnGrid = AddItem(tools, QStringLiteral("mnGrid"), QStringLiteral("&Grid"));
    m.mnGrid->setCheckable(true);

    QMenu* help = AddMenu(bar, "mnuHelp", QStringLiteral("&Help"));
    m.mnuRules = AddItem(help, QStringLiteral("mnuRules"), QStringLiteral("Game Rules"));
    m.mnuAbout = AddItem(help, QStringLiteral("mnuAbout"), QStringLiteral("About"));

    m.mnuBlnkA = AddItem(bar, QStringLiteral("mnuBlnkA"), QString(24, QLatin1Char(' ')));
    m.mnuID = AddItem(bar, QStringLiteral("mnuID"), QStringLiteral("GameID:"));
    shell::ui::KeepIdentifierInSight(bar, m.mnuID);
    // This comes after the groups and the grid item are filled, since show goes through each of
    // those pointers without a null test.
    m.show(LatticeOptions{});
    return m;
}

} // namespace lattice::ui
