#pragma once

#include <QString>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

// Menu bars built item by item, each item carrying its control name as objectName so that tests
// find it ("mnuSave", array items with their index: "mnuSave(1)").
namespace shell::ui {

// A menu on the bar; the menu and its title item both carry the name.
QMenu* AddMenu(QMenuBar* bar, const char* name, const QString& caption);
// An item at the end of a menu, or of the bar itself.
QAction* AddItem(QWidget* menu, const QString& name, const QString& caption);
QAction* AddItem(QWidget* menu, const char* name, const QString& caption);

} // namespace shell::ui
