#pragma once

#include <QString>

class QLineEdit;
class QWidget;

namespace numberline::ui {

// A box for an identifier in the look of the store's panels: 16 characters at most, and only what
// the records can hold (the rest is refused with a message).
QLineEdit* IdentifierBox(QWidget* panel, const QString& name, double left, double top, double width,
                         double height);

} // namespace numberline::ui
