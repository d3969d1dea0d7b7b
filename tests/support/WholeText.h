#pragma once

#include <QLineEdit>

namespace test_support {

// Whether a one-line text box shows the whole of its text. A box too narrow for its text scrolls it
// to keep the cursor in sight, so the cursor then travels less than the text's width from the start
// of the text to its end.
inline bool ShowsWholeText(QLineEdit* box)
{
    const auto cursorX = [box](int position) {
        box->setCursorPosition(position);
        box->grab(); // the box works out its scroll as it paints
        return box->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
    };
    const int start = cursorX(0);
    const int end = cursorX(static_cast<int>(box->text().size()));
    return end - start >= box->fontMetrics().horizontalAdvance(box->text());
}

} // namespace test_support
