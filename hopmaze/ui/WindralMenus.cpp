/*
 * Builds the window's menu bar in one pass and returns the actions that the window later connects,
 * greys or recaptions. The separator lines are added without being returned, since nothing acts on
 * them. The order of the calls is the order of the items on screen.
 */
#include "hopmaze/ui/WindralMenus.h"

#include "shell/ui/IdentifierItem.h"
#include "shell/ui/MenuItems.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace hopmaze::ui {

namespace {

using shell::ui::AddItem;
using shell::ui::AddMenu;
using shell::ui::AddSubmenu;

// The lines of "=" between groups are ordinary items that do nothing when chosen.
const QString Separator = QString(14, QLatin1Char('='));

// "7" .. "16", "12" ticked.
void AddSizeItems(QMenu* menu, const char* name, std::array<QAction*, SizeItems>& items)
{
    // Item i stands for size i + 7: i = 0 reads "7", i = 9 reads "16". With the name "mr", i = 5
    // becomes "mr(5)".
    for (int i = 0; i < SizeItems; ++i)
        items[static_cast<std::size_t>(i)] =
            AddItem(menu, QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i), QString::number(i + 7));
    // MakeChoice() takes an index, not a size: 12 - 7 = 5 is the item "12".
    shell::ui::MakeChoice({items.begin(), items.end()}, 12 - 7);
}

} // namespace

WindralMenus BuildWindralMenus(QMenuBar* bar)
{
    WindralMenus m;
    // The identifier belongs to the window's own bar, never to a desktop-wide one.
    bar->setNativeMenuBar(false);

    QMenu* game = AddMenu(bar, "mnuGame", QStringLiteral("&Game"));
    m.mnuNew = AddItem(game, "mnuNew", QStringLiteral("&New"));
    m.mnuOpen = AddItem(game, "mnuOpen", QStringLiteral("&Open"));
    m.mnuRep = AddItem(game, "mnuRep", QStringLiteral("&Repeat This Game"));
    // Greyed until a board is built; showBuild() then sets it from the game's RepeatEnabled.
    m.mnuRep->setEnabled(false);
    AddItem(game, "mnuBlnk1", Separator);
    m.mnuSave[0] = AddItem(game, "mnuSave(0)", QStringLiteral("&Save"));
    m.mnuSave[1] = AddItem(game, "mnuSave(1)", QStringLiteral("Save&As"));
    // Nothing to store before the first board.
    m.mnuSave[0]->setEnabled(false);
    m.mnuSave[1]->setEnabled(false);
    m.mnuEdit = AddItem(game, "mnuEdit", QStringLiteral("&Edit Game List"));
    AddItem(game, "mnuBlnk2", Separator);
    m.mnuExit = AddItem(game, "mnuExit", QStringLiteral("&Exit"));

    QMenu* options = AddMenu(bar, "mnuOpt", QStringLiteral("&Options"));
    m.mnuPrompt = AddItem(options, "mnuPrompt", QStringLiteral("&Prompt"));
    m.mnuPrompt->setCheckable(true);
    // WindralWindow::start() copies this tick into the game's PromptOn, so it decides the setting
    // at start-up.
    m.mnuPrompt->setChecked(true);
    QMenu* size = AddSubmenu(options, "mnuSize", QStringLiteral("Si&ze"));
    AddSizeItems(AddSubmenu(size, "mnuRows", QStringLiteral("&Rows")), "mr", m.mr);
    AddSizeItems(AddSubmenu(size, "mnuCols", QStringLiteral("&Columns")), "mc", m.mc);

    QMenu* help = AddMenu(bar, "mnuHelp", QStringLiteral("&Help"));
    m.mnuRules = AddItem(help, "mnuRules", QStringLiteral("Game Rules"));
    m.mnuAbout = AddItem(help, "mnuAbout", QStringLiteral("About"));

    m.mnuBlnk3 = AddItem(bar, "mnuBlnk3", QString(22, QLatin1Char(' ')));
    // A placeholder caption: showBuild() replaces it with the game's own at each build.
    m.mnuID = AddItem(bar, "mnuID", QStringLiteral("Game ID: "));
    shell::ui::KeepIdentifierInSight(bar, m.mnuID);
    return m;
}

} // namespace hopmaze::ui
