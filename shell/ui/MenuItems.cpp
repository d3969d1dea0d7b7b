/*
 * Builds menus and items that can be found by object name, and groups items so that one stays
 * ticked.
 */
#include "shell/ui/MenuItems.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace shell::ui {

namespace {
QMenu* Named(QMenu* menu, const char* name)
{
    menu->setObjectName(QLatin1String(name));
    // The bar or parent menu holds this action, not the menu, so it needs the name too.
    menu->menuAction()->setObjectName(QLatin1String(name));
    return menu;
}
} // namespace

QMenu* AddMenu(QMenuBar* bar, const char* name, const QString& caption)
{
    return Named(bar->addMenu(caption), name);
}

QMenu* AddSubmenu(QMenu* parent, const char* name, const QString& caption)
{
    return Named(parent->addMenu(caption), name);
}

QAction* AddItem(QWidget* menu, const QString& name, const QString& caption)
{
    auto* action = new QAction(caption, menu);
    action->setObjectName(name);
    menu->addAction(action);
    return action;
}

QAction* AddItem(QWidget* menu, const char* name, const QString& caption)
{
    return AddItem(menu, QLatin1String(name), caption);
}

void MakeChoice(const std::vector<QAction*>& items, std::size_t ticked)
{
    for (QAction* item : items) {
        item->setCheckable(true);
        // A click has already toggled the item when this runs, so a ticked one is ticked again
        // here. setChecked() does not emit triggered, so the handlers don't set each other off.
        QObject::connect(item, &QAction::triggered, item, [items, item] {
            for (QAction* other : items)
                other->setChecked(other == item);
        });
    }
    // ticked must be below items.size(), so the list cannot be empty.
    items[ticked]->setChecked(true);
}

} // namespace shell::ui
