/*
 * Creates and styles the widgets of a panel at fixed places. Buttons, boxes and lists go through
 * one template, while labels are built apart because they have their own font and may grow. Each
 * widget is a child of the panel, which owns it. Lists start empty and can be refilled at will.
 */
#include "shell/ui/PanelLook.h"

#include "shell/ui/FrameBack.h"
#include "shell/ui/Twips.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

namespace shell::ui {

namespace {

// Blue sits in the high byte and red in the low one, so 0xC0 at the top is blue 192.
constexpr unsigned DarkBlue = 0xC00000; // (0, 0, 192)

// Changes the text colour in a copy of the palette and sets that back, so the other colour roles
// stay as they were.
void Colour(QWidget* widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, ColorValue(DarkBlue));
    widget->setPalette(palette);
}

template <typename Widget>
Widget* Control(QWidget* panel, const QString& name, double left, double top, double width, double height)
{
    auto* widget = new Widget(panel);
    widget->setObjectName(name);
    SetControlFont(widget);
    PlaceTwips(widget, left, top, width, height);
    return widget;
}

} // namespace

void StylePanel(QGroupBox* panel, const QString& name, double left, double top, double width, double height)
{
    panel->setObjectName(name);
    panel->setFont(WidgetFont(QStringLiteral("Arial"), 12, true, true));
    PaintFrameBack(panel);
    Colour(panel);
    PlaceTwips(panel, left, top, width, height);
    // An explicit hide keeps the panel out of sight when its window is shown.
    panel->hide();
}

void SetControlFont(QWidget* widget)
{
    widget->setFont(WidgetFont(QStringLiteral("Arial"), 12, true));
}

QPushButton* PanelButton(QWidget* panel, const QString& name, const QString& caption, double left, double top)
{
    auto* button = Control<QPushButton>(panel, name, left, top, 1125, 495);
    button->setText(caption);
    return button;
}

QLineEdit* PanelBox(QWidget* panel, const QString& name, double left, double top, double width, double height)
{
    return Control<QLineEdit>(panel, name, left, top, width, height);
}

QComboBox* PanelList(QWidget* panel, const QString& name, double left, double top, double width,
                     double height)
{
    auto* list = Control<QComboBox>(panel, name, left, top, width, height);
    list->setEditable(false);
    // A list that drops down under the box, not a menu laid over it.
    list->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    return list;
}

void FillPanelList(QComboBox* list, const QStringList& items)
{
    // Clearing and filling move the current index; with signals blocked, no handler of the list
    // takes that for a pick by the player.
    const QSignalBlocker blocker(list);
    list->clear();
    list->addItems(items);
    // Adding items to an empty list picks the first one, so the pick is undone after the filling.
    list->setCurrentIndex(-1);
    // The drop-down is as wide as the widest item, so that none is cut short.
    const QFontMetrics metrics(list->font());
    // Starts from the box's own width, so the drop-down is never narrower than its box. With a box
    // of 100, an item of 120 and an average character of 8, the result is 136.
    int widest = list->width();
    for (const QString& item : items)
        widest = std::max(widest, metrics.horizontalAdvance(item) + metrics.averageCharWidth() * 2);
    list->view()->setMinimumWidth(widest);
}

QLabel* PanelLabel(QWidget* panel, const QString& name, const QString& caption, double points, double left,
                   double top, double width, double height)
{
    auto* label = new QLabel(caption, panel);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(WidgetFont(QStringLiteral("Courier New"), points, true));
    Colour(label);
    PlaceTwips(label, left, top, width, height);
    // A caption keeps its last line where the stand-in font wraps it to more lines than the
    // design's height holds (the delete question takes three).
    const int needed = label->heightForWidth(label->width());
    // The wrapped height depends on the font and width set above. The label only grows: 48 needed
    // against 32 gives 48, 16 needed leaves 32.
    if (needed > label->height())
        label->resize(label->width(), needed);
    return label;
}

// Narrows a range from both ends and copies it once: for "  a b " start stops at 2 and end at 5,
// giving "a b". Text of blanks alone gives an empty string.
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

} // namespace shell::ui
