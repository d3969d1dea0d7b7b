#pragma once

#include <QString>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

// Menus and items that carry their names, so that tests find them by objectName.
namespace shell::ui {

// A menu title on the bar; the menu and its title action both get the name.
QMenu* AddMenu(QMenuBar* bar, const char* name, const QString& caption);

// An item at the end of a menu or of the bar itself.
QAction* AddItem(QWidget* menu, const QString& name, const QString& caption);
QAction* AddItem(QWidget* menu, const char* name, const QString& caption);

} // namespace shell::ui
