#pragma once

#include <QString>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

// Menu bars built from the forms' menu tables: every menu and item carries its control name as
// objectName, array items with their index ("mr(5)").
namespace shell::ui {

QMenu* AddMenu(QMenuBar* bar, const char* name, const QString& caption);
QMenu* AddSubmenu(QMenu* parent, const char* name, const QString& caption);
// An item of a menu, or of the bar itself.
QAction* AddItem(QWidget* menu, const QString& name, const QString& caption);
QAction* AddItem(QWidget* menu, const char* name, const QString& caption);

// Ticked items of which exactly one stays ticked: choosing the ticked one again keeps it. Ticked
// by hand rather than by an exclusive group, so that they show check marks, not radio buttons.
void MakeChoice(const std::vector<QAction*>& items, std::size_t ticked = 0);

} // namespace shell::ui
