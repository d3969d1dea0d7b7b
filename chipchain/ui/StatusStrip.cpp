/*
 * Builds the strip from fixed positions in twips: seven labels from a table, then the scroll bar,
 * then the position text over it. The order of creation matters, because later siblings lie on
 * top. The replay control starts disabled and stays so until its user enables both parts.
 */
#include "chipchain/ui/StatusStrip.h"

#include "shell/ui/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

namespace chipchain::ui {

namespace {

using shell::ui::ColorValue;

constexpr unsigned AppWorkspace = 0x8000000Cu;
constexpr unsigned HighlightText = 0x8000000Eu;
// The bytes run blue, green, red from the high end: 0x80, 0x80, 0x00.
constexpr unsigned Teal = 0x808000; // (0, 128, 128)

struct StatusLabel {
    double left;
    double width;
    const char* text;
};

// The index is the label's number. Entry 6 spans 60 to 2265 and so lies behind the whole scroll
// bar, which spans 90 to 2205.
constexpr StatusLabel Labels[7] = {
    {2280, 765, "Rows: "},   {3030, 675, "Cols: "},          {3720, 705, "Colors: "}, {4440, 735, "Chips: "},
    {5190, 1035, "Steps: "}, {6240, 1185, "Time: 00:00:00"}, {60, 2205, "Game ID: "}};

} // namespace

StatusStrip::StatusStrip(QWidget* parent)
    : QFrame(parent)
{
    using namespace shell::ui;
    setObjectName(QStringLiteral("Frame1"));
    setFrameStyle(QFrame::Box | QFrame::Sunken);
    QPalette palette;
    palette.setColor(QPalette::Window, ColorValue(AppWorkspace));
    setPalette(palette);
    setAutoFillBackground(true);

    // Label3(6) lies under the replay control, so it comes first.
    for (int i = 6; i >= 0; --i) {
        auto* label = new QLabel(QString::fromLatin1(Labels[i].text), this);
        label->setObjectName(QStringLiteral("Label3(%1)").arg(i));
        label->setTextFormat(Qt::PlainText);
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        QPalette look;
        look.setColor(QPalette::Window, ColorValue(AppWorkspace));
        look.setColor(QPalette::WindowText, ColorValue(HighlightText));
        label->setPalette(look);
        label->setAutoFillBackground(true);
        label->setFont(WidgetFont(QStringLiteral("Arial Narrow"), 8.25));
        PlaceTwips(label, Labels[i].left, 150, Labels[i].width, 315);
        labels_[static_cast<std::size_t>(i)] = label;
    }

    hScroll1_ = new QScrollBar(Qt::Horizontal, this);
    hScroll1_->setObjectName(QStringLiteral("HScroll1"));
    // There is nothing to scroll until a loaded game sets the range to its number of moves.
    hScroll1_->setRange(0, 0);
    hScroll1_->setSingleStep(1);
    hScroll1_->setPageStep(1);
    PlaceTwips(hScroll1_, 90, 180, 2115, 255);

    text1_ = new QLineEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setFrame(false);
    text1_->setAlignment(Qt::AlignCenter);
    QPalette teal;
    teal.setColor(QPalette::Base, ColorValue(Teal));
    teal.setColor(QPalette::Disabled, QPalette::Base, ColorValue(Teal));
    text1_->setPalette(teal);
    // Spans 330 to 1965, which leaves 240 twips of the scroll bar uncovered at either end for its
    // arrows.
    PlaceTwips(text1_, 330, 180, 1635, 255);
    resetReplay();
}

void StatusStrip::resetReplay()
{
    text1_->clear();
    disableReplay();
}

// Leaves the text, the range and the value as they are; resetReplay also empties the text.
void StatusStrip::disableReplay()
{
    hScroll1_->setEnabled(false);
    text1_->setEnabled(false);
}

} // namespace chipchain::ui
