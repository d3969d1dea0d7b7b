/*
 * Gives the panels one shared look and creates their buttons and labels. StylePanel() dresses a
 * group box and leaves it hidden; the two Add functions then create children that the panel owns
 * through Qt's parent link, so a caller can keep plain pointers. Positions are passed in twips,
 * and PlaceTwips() applies them to the widget.
 */
#include "hopmaze/ui/PanelLook.h"

#include "shell/ui/FrameBack.h"
#include "shell/ui/Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace hopmaze::ui {

namespace {

constexpr unsigned DarkBlue = 0xC00000;

void Colour(QWidget* widget)
{
    // The palette is copied, changed and set back, so the widget's other colour roles stay as they
    // were.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, shell::ui::ColorValue(DarkBlue));
    widget->setPalette(palette);
}

} // namespace

void StylePanel(QGroupBox* panel, const char* name, double left, double top, double width, double height)
{
    panel->setObjectName(QLatin1String(name));
    panel->setFont(shell::ui::WidgetFont(QStringLiteral("Arial"), 12, true, true));
    shell::ui::PaintFrameBack(panel);
    Colour(panel);
    shell::ui::PlaceTwips(panel, left, top, width, height);
    panel->hide();
}

void SetBoxFont(QWidget* widget)
{
    widget->setFont(shell::ui::WidgetFont(QStringLiteral("Arial"), 12, true));
}

// Two indexes close in from both ends: for "  ab " they stop at 2 and 4, and mid(2, 2) gives "ab".
// An all-blank text ends with start equal to end and gives an empty string. A tab is not a blank
// here and stays.
QString TrimBlanks(const QString& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text.at(start) == QLatin1Char(' '))
        ++start;
    while (end > start && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.mid(start, end - start);
}

QPushButton* AddPanelButton(QWidget* panel, const QString& name, const QString& caption, double left,
                            double top)
{
    auto* button = new QPushButton(caption, panel);
    button->setObjectName(name);
    SetBoxFont(button);
    shell::ui::PlaceTwips(button, left, top, 1125, 495);
    return button;
}

QLabel* AddPanelLabel(QWidget* panel, const QString& name, const QString& caption, double points, double left,
                      double top, double width, double height)
{
    auto* label = new QLabel(caption, panel);
    label->setObjectName(name);
    // Plain text shows characters such as < as they are instead of reading them as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(shell::ui::WidgetFont(QStringLiteral("Courier New"), points, true));
    Colour(label);
    shell::ui::PlaceTwips(label, left, top, width, height);
    // A caption keeps its last line where the stand-in font wraps it to more lines than the
    // design's height holds (the delete question takes three).
    const int needed = label->heightForWidth(label->width());
    // The height only grows, so a short caption keeps the height it was given.
    if (needed > label->height())
        label->resize(label->width(), needed);
    return label;
}

} // namespace hopmaze::ui
