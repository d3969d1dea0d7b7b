/*
 * Shows a colour by filling the label's background from its palette, which needs
 * autoFillBackground, and keeps the raw value so that color() returns exactly what was set.
 */
#include "chipchain/ui/SwatchLabel.h"

#include "shell/ui/Twips.h"

#include <QMouseEvent>

namespace chipchain::ui {

SwatchLabel::SwatchLabel(const QString& name, QWidget* parent)
    : QLabel(parent)
{
    setObjectName(name);
    setAutoFillBackground(true);
    setBorder(true);
    setColor(0);
}

void SwatchLabel::setColor(std::int32_t value)
{
    color_ = value;
    QPalette look = palette();
    const QColor color = shell::ui::ColorValue(static_cast<unsigned>(value));
    look.setColor(QPalette::Window, color);
    look.setColor(QPalette::Disabled, QPalette::Window, color);
    setPalette(look);
}

void SwatchLabel::setBorder(bool border)
{
    border_ = border;
    setFrameStyle(border ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
}

// The release must fall inside the label, so dragging off before letting go cancels the click.
void SwatchLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && isEnabled() && rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace chipchain::ui
