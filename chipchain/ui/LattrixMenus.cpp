/*
 * Builds the menu bar in display order and returns the actions the window connects or relabels.
 * Separators and the blank spacer are left out of the result, since nothing needs to reach them
 * later.
 */
#include "chipchain/ui/LattrixMenus.h"

#include "shell/ui/IdentifierItem.h"
#include "shell/ui/MenuItems.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace chipchain::ui {

namespace {

using shell::ui::AddMenu;

// Adds to the shell's AddItem the enabled state, which the separators and the spacer pass as false
// so that they cannot be chosen.
QAction* AddItem(QWidget* menu, const QString& name, const QString& caption, bool enabled = true)
{
    QAction* action = shell::ui::AddItem(menu, name, caption);
    action->setEnabled(enabled);
    return action;
}

// The separators are ordinary items that do nothing, greyed out.
const QString Separator = QStringLiteral("===========");

} // namespace

// Items appear in the order they are added, so the spacer has to come after Help and before the
// identifier. The returned actions are not owned by the caller's struct.
LattrixMenus BuildLattrixMenus(QMenuBar* bar)
{
    LattrixMenus m;
    QMenu* game = AddMenu(bar, "mnuPlay", QStringLiteral("&Game"));
    m.mnuNew = AddItem(game, QStringLiteral("mnuNew"), QStringLiteral("&New"));
    m.mnuOpen = AddItem(game, QStringLiteral("mnuOpen"), QStringLiteral("&Open"));
    AddItem(game, QStringLiteral("mnuB1"), Separator, false);
    m.mnuSave[0] = AddItem(game, QStringLiteral("mnuSave(0)"), QStringLiteral("&Save"));
    m.mnuSave[1] = AddItem(game, QStringLiteral("mnuSave(1)"), QStringLiteral("Save &As"));
    AddItem(game, QStringLiteral("mnuB2"), Separator, false);
    m.mnuExit = AddItem(game, QStringLiteral("mnuExit"), QStringLiteral("E&xit"));

    QMenu* tools = AddMenu(bar, "mnuTools", QStringLiteral("&Tools"));
    m.mnuOpt = AddItem(tools, QStringLiteral("mnuOpt"), QStringLiteral("&Options"));

    QMenu* help = AddMenu(bar, "mnuHelp", QStringLiteral("&Help"));
    m.mnuRules = AddItem(help, QStringLiteral("mnuRules"), QStringLiteral("Game &Rules"));
    m.mnuAbout = AddItem(help, QStringLiteral("mnuAbout"), QStringLiteral("&About"));

    // Blanks that push the identifier to the right end of the bar.
    AddItem(bar, QStringLiteral("mnuEmpty1"), QString(45, QLatin1Char(' ')), false);
    // The caption is only a start; the window replaces it with the full identifier at each build.
    m.MnuGameID = AddItem(bar, QStringLiteral("MnuGameID"), QStringLiteral("Game ID:"));
    shell::ui::KeepIdentifierInSight(bar, m.MnuGameID);
    return m;
}

} // namespace chipchain::ui
