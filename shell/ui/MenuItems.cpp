#include "shell/ui/MenuItems.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace shell::ui {

QMenu* AddMenu(QMenuBar* bar, const char* name, const QString& caption)
{
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(QLatin1String(name));
    menu->menuAction()->setObjectName(QLatin1String(name));
    return menu;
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

} // namespace shell::ui
