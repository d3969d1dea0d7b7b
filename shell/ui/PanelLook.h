#pragma once

#include <QString>
#include <QStringList>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The look of the panels that lie inside a main window and ask for a game identifier (the
// number-line puzzles' and windral's): a framed box with its caption in Arial 12 bold italic, dark
// blue; buttons, boxes and lists in Arial 12 bold; all placed in twips, hidden until a command asks.
namespace shell::ui {

void StylePanel(QGroupBox* panel, const QString& name, double left, double top, double width, double height);

// The font of the boxes, lists and buttons.
void SetControlFont(QWidget* widget);

QPushButton* PanelButton(QWidget* panel, const QString& name, const QString& caption, double left,
                         double top);

// A box in the controls' font.
QLineEdit* PanelBox(QWidget* panel, const QString& name, double left, double top, double width,
                    double height);

// A pick-only list that drops down under its box; FillPanelList shows every item whole, blanks
// and all, with none picked.
QComboBox* PanelList(QWidget* panel, const QString& name, double left, double top, double width,
                     double height);
void FillPanelList(QComboBox* list, const QStringList& items);

// A caption in Courier New bold, dark blue, that grows downwards where its text wraps to more lines
// than its height holds.
QLabel* PanelLabel(QWidget* panel, const QString& name, const QString& caption, double points, double left,
                   double top, double width, double height);

// A typed text without its leading and trailing blanks (blanks only, as the runtime trims).
QString TrimBlanks(const QString& text);

} // namespace shell::ui
