#pragma once

class QWidget;

namespace shell::ui {

// A frame as the games' forms have it: opaque in the system's face colour, whatever the colour of
// what it lies on, so that nothing under it (cards on a table) shows through.
void PaintFrameBack(QWidget* frame);

} // namespace shell::ui
