#pragma once

#include <QString>

class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

// The look the game list panels share: captions in Arial 12 bold italic, dark blue; buttons and
// boxes in Arial 12 bold; placed in twips inside the board frame, hidden until a command asks.
namespace hopmaze::ui {

void StylePanel(QGroupBox* panel, const char* name, double left, double top, double width, double height);
QPushButton* AddPanelButton(QWidget* panel, const QString& name, const QString& caption, double left,
                            double top);
// A label in Courier New bold, dark blue.
QLabel* AddPanelLabel(QWidget* panel, const QString& name, const QString& caption, double points, double left,
                      double top, double width, double height);
// The font of the boxes and buttons.
void SetBoxFont(QWidget* widget);

// A typed text without its leading and trailing blanks (blanks only, as the runtime trims).
QString TrimBlanks(const QString& text);

} // namespace hopmaze::ui
