#include "shell/ui/FrameBack.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace shell::ui {

void PaintFrameBack(QWidget* frame)
{
    // Taken from the application, not from the parent, whose colour the frame would inherit.
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
    frame->setPalette(palette);
    frame->setAutoFillBackground(true);
}

} // namespace shell::ui
