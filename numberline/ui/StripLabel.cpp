/*
 * Draws the coloured strip labels and turns a left press and release on the same label into one
 * clicked signal, with pressed_ carrying the state between the two events.
 */
#include "numberline/ui/StripLabel.h"

#include "shell/ui/Twips.h"

#include <QMouseEvent>

namespace numberline::ui {

void PaintColours(QWidget* widget, unsigned back, unsigned text)
{
    QPalette palette = widget->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, shell::ui::ColorValue(back));
        palette.setColor(group, QPalette::WindowText, shell::ui::ColorValue(text));
    }
    widget->setPalette(palette);
    // Without this a child widget would not fill its own background, and the back colour set in
    // the palette would not show.
    widget->setAutoFillBackground(true);
}

StripLabel::StripLabel(const QString& name, unsigned back, unsigned text, QWidget* parent)
    : QLabel(parent)
{
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setFont(shell::ui::WidgetFont(QStringLiteral("Arial"), 12, true));
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Plain);
    setLineWidth(1);
    // A framed label would otherwise keep half an "x" clear above its text, which cuts the foot off
    // the numbers in the 285-twip steps strip.
    setIndent(0);
    PaintColours(this, back, text);
}

void StripLabel::mousePressEvent(QMouseEvent* event)
{
    // Pressing another button while the left one is held clears the flag, so that gesture gives no
    // click.
    pressed_ = event->button() == Qt::LeftButton;
}

void StripLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // Dragging off the label before letting go cancels the click.
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        emit clicked();
}

} // namespace numberline::ui
