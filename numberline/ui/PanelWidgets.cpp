/*
 * Builds the parts of a saved-game panel and puts each in place in twips. The makers of buttons,
 * boxes and lists go through Control(), which gives them one name, font and placing routine, while
 * labels are made apart in a font of their own. Each new widget is a child of the panel, which
 * therefore owns and deletes it.
 */
#include "numberline/ui/PanelWidgets.h"

#include "numberline/model/GameRecord.h"
#include "shell/ui/FrameBack.h"
#include "shell/ui/Latin1Input.h"
#include "shell/ui/Twips.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace numberline::ui {

using shell::ui::PlaceTwips;
using shell::ui::WidgetFont;

namespace {

constexpr unsigned CaptionColour = 0xC00000; // (0, 0, 192)

const double ButtonWidth = 1125;
const double ButtonHeight = 495;

QFont ControlFont()
{
    return WidgetFont(QStringLiteral("Arial"), 12, true);
}

// Changes a copy of the widget's palette in one role and sets it back, so the other colours stay
// as they were.
void SetTextColour(QWidget* widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, shell::ui::ColorValue(CaptionColour));
    widget->setPalette(palette);
}

// A button, box or list in the controls' font.
template <typename Widget>
Widget* Control(QWidget* panel, const QString& name, double left, double top, double width, double height)
{
    auto* widget = new Widget(panel);
    widget->setObjectName(name);
    // Set on each control because a child would otherwise inherit the font StylePanel() gives the
    // panel.
    widget->setFont(ControlFont());
    PlaceTwips(widget, left, top, width, height);
    return widget;
}

} // namespace

void StylePanel(QGroupBox* panel, const QString& name, double left, double top, double width, double height)
{
    panel->setObjectName(name);
    panel->setFont(WidgetFont(QStringLiteral("Arial"), 12, true, true));
    SetTextColour(panel);
    shell::ui::PaintFrameBack(panel);
    PlaceTwips(panel, left, top, width, height);
    // Hidden explicitly, so that showing the window does not bring the panel up with it. The panel
    // needs its own show().
    panel->hide();
}

QPushButton* PanelButton(QWidget* panel, const QString& name, const QString& text, double left, double top)
{
    auto* button = Control<QPushButton>(panel, name, left, top, ButtonWidth, ButtonHeight);
    button->setText(text);
    return button;
}

QLineEdit* IdentifierBox(QWidget* panel, const QString& name, double left, double top, double width,
                         double height)
{
    auto* box = Control<QLineEdit>(panel, name, left, top, width, height);
    // The record's field has room for IdentifierSize characters, so the box takes no more.
    box->setMaxLength(static_cast<int>(IdentifierSize));
    shell::ui::RefuseNonLatin1(box, QString());
    return box;
}

QComboBox* IdentifierList(QWidget* panel, const QString& name, double left, double top, double width,
                          double height)
{
    auto* list = Control<QComboBox>(panel, name, left, top, width, height);
    list->setEditable(false);
    // A list that drops down under the box, not a menu laid over it.
    list->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    return list;
}

// Replaces the items and leaves none selected. The identifiers keep their order and duplicates, so
// an item's position still tells which record it stands for.
void FillIdentifierList(QComboBox* list, const QStringList& identifiers)
{
    // Clearing and filling move the current index. Blocked until the function returns, the list
    // does not report that as a choice.
    const QSignalBlocker blocker(list);
    list->clear();
    list->addItems(identifiers);
    // Qt selects the first item added to an empty list, so the selection has to be taken back
    // after filling.
    list->setCurrentIndex(-1);
    // The drop-down is as wide as the widest identifier, so that none is cut short.
    const QFontMetrics metrics(list->font());
    int widest = list->width();
    // Two average characters are added as margin: with a box of 180 pixels, an identifier of 190
    // and an average of 8, the drop-down gets 190 + 16 = 206. An empty list keeps the width of the
    // box.
    for (const QString& id : identifiers)
        widest = std::max(widest, metrics.horizontalAdvance(id) + metrics.averageCharWidth() * 2);
    list->view()->setMinimumWidth(widest);
}

QLabel* PanelLabel(QWidget* panel, const QString& name, const QString& text, double points, double left,
                   double top, double width, double height)
{
    auto* label = new QLabel(text, panel);
    label->setObjectName(name);
    label->setFont(WidgetFont(QStringLiteral("Courier New"), points, true));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetTextColour(label);
    PlaceTwips(label, left, top, width, height);
    return label;
}

} // namespace numberline::ui
