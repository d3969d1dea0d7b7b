#pragma once

#include <QString>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The look the saved-game panels share: a framed box with its caption in blue, buttons, boxes
// and lists in "Arial" 12 points bold, all placed in twips.
namespace numberline::ui {

void StylePanel(QGroupBox* panel, const QString& name, double left, double top, double width, double height);

QPushButton* PanelButton(QWidget* panel, const QString& name, const QString& text, double left, double top);

// A box for an identifier: 16 characters at most, and only what the records can hold (the rest is
// refused with a message).
QLineEdit* IdentifierBox(QWidget* panel, const QString& name, double left, double top, double width,
                         double height);

// A pick-only list whose drop-down shows every identifier whole, blanks and all.
QComboBox* IdentifierList(QWidget* panel, const QString& name, double left, double top, double width,
                          double height);
void FillIdentifierList(QComboBox* list, const QStringList& identifiers);

// A label in the panel's blue.
QLabel* PanelLabel(QWidget* panel, const QString& name, const QString& text, double points, double left,
                   double top, double width, double height);

} // namespace numberline::ui
