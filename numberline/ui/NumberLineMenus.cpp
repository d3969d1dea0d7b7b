#include "numberline/ui/NumberLineMenus.h"

#include "shell/ui/IdentifierItem.h"
#include "shell/ui/MenuItems.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace numberline::ui {

namespace {

using shell::ui::AddItem;
using shell::ui::AddMenu;

// The dividers are greyed items of eleven hyphens.
const QString Divider = QStringLiteral("-----------");

} // namespace

NumberLineMenus BuildMenus(QMenuBar* bar)
{
    NumberLineMenus m;
    // The identifier belongs to the window's own bar, never to a desktop-wide one.
    bar->setNativeMenuBar(false);

    QMenu* game = AddMenu(bar, "mnuGame", QStringLiteral("&Game"));
    m.mnuGame = game->menuAction();
    m.mnuNew_Open[0] = AddItem(game, QStringLiteral("mnuNew_Open(0)"), QStringLiteral("&New Game"));
    m.mnuNew_Open[1] = AddItem(game, QStringLiteral("mnuNew_Open(1)"), QStringLiteral("&Open Game"));
    m.mnuEmp1 = AddItem(game, QStringLiteral("mnuEmp1"), Divider);
    m.mnuEmp1->setEnabled(false);
    m.mnuSave[0] = AddItem(game, QStringLiteral("mnuSave(0)"), QStringLiteral("&Save"));
    m.mnuSave[1] = AddItem(game, QStringLiteral("mnuSave(1)"), QStringLiteral("Save &As"));
    // Nothing to store before a board is built.
    m.mnuSave[0]->setEnabled(false);
    m.mnuSave[1]->setEnabled(false);
    m.mnuEdit = AddItem(game, QStringLiteral("mnuEdit"), QStringLiteral("Edit Game List"));
    m.mnuEmp2 = AddItem(game, QStringLiteral("mnuEmp2"), Divider);
    m.mnuEmp2->setEnabled(false);
    m.mnuExit = AddItem(game, QStringLiteral("mnuExit"), QStringLiteral("&Exit"));

    QMenu* help = AddMenu(bar, "mnuHelp", QStringLiteral("&Help"));
    m.mnuHelp = help->menuAction();
    m.mnuRules = AddItem(help, QStringLiteral("mnuRules"), QStringLiteral("Game Rules"));
    m.mnuAbout = AddItem(help, QStringLiteral("mnuAbout"), QStringLiteral("About"));

    // A spacer that takes clicks and does nothing, like the identifier after it.
    m.mnuBlank = AddItem(bar, QStringLiteral("mnuBlank"), QString(10, QLatin1Char(' ')));
    m.mnuID = AddItem(bar, QStringLiteral("mnuID"), QStringLiteral("Game ID:"));
    shell::ui::KeepIdentifierInSight(bar, m.mnuID);
    return m;
}

} // namespace numberline::ui
