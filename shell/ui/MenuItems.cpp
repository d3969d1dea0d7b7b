#include "shell/ui/MenuItems.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace shell::ui {

namespace {
QMenu* Named(QMenu* menu, const QString& name)
{
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    return menu;
}
} // namespace

QMenu* AddMenu(QMenuBar* bar, const QString& name, const QString& caption)
{
    return Named(bar->addMenu(caption), name);
}

QMenu* AddSubmenu(QMenu* parent, const QString& name, const QString& caption)
{
    return Named(parent->addMenu(caption), name);
}

QAction* AddMenuItem(QWidget* menu, const QString& name, const QString& caption)
{
    auto* action = new QAction(caption, menu);
    action->setObjectName(name);
    menu->addAction(action);
    return action;
}

} // namespace shell::ui
