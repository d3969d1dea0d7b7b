#pragma once

class QLineEdit;

namespace shell::ui {

// The width a one-line text box needs to show its whole text without scrolling it: the text, the
// box's frame and its margins, in the box's own style and font.
int TextBoxWidth(const QLineEdit* box);

} // namespace shell::ui
