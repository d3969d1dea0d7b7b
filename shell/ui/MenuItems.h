#pragma once

#include <QString>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

// Menu bars built item by item, each menu and item carrying its control name as objectName.
namespace shell::ui {

QMenu* AddMenu(QMenuBar* bar, const QString& name, const QString& caption);
QMenu* AddSubmenu(QMenu* parent, const QString& name, const QString& caption);
// An item of a menu, or a top-level item of a bar.
QAction* AddMenuItem(QWidget* menu, const QString& name, const QString& caption);

} // namespace shell::ui
