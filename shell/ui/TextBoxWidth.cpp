#include "shell/ui/TextBoxWidth.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLineEdit>
#include <cmath>

namespace shell::ui {

int TextBoxWidth(const QLineEdit* box)
{
    // The size hint makes room for 17 "x" inside the frame and margins that the style adds; what
    // it gives beyond them is the frame and the margins alone.
    const int chrome = box->sizeHint().width() - 17 * QFontMetrics(box->font()).horizontalAdvance(u'x');
    // The box scrolls a text unless it has a pixel beside it for the cursor.
    const double text = QFontMetricsF(box->font()).horizontalAdvance(box->text());
    return chrome + static_cast<int>(std::ceil(text)) + 2;
}

} // namespace shell::ui
