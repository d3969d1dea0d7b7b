/*
 * Builds the strip from two tables of positions in twips, then adds the replay slider and its text
 * box. The children are created once, in the constructor, and belong to the strip; later changes
 * of text, range and enabling go through the accessors. setPlace() moves the whole strip, and the
 * children keep their places within it.
 */
#include "hopmaze/ui/StatusStrip.h"

#include "shell/ui/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

namespace hopmaze::ui {

namespace {

constexpr unsigned StripBack = 0x808080;
constexpr unsigned HighlightText = 0x8000000E;
constexpr unsigned CaptionText = 0x80000009;
constexpr unsigned ReplayBack = 0x008080;

// One row of the label table. Captions and values alternate, so the odd indexes hold the values,
// which start empty and are filled in by the window.
struct LabelPlace {
    double left, top, width, height;
    const char* caption;
    bool value; // a value: centred, Arial 9.75 bold
};

constexpr std::array<LabelPlace, 8> Labels = {{
    {1440, 210, 465, 255, "Rows:", false},
    {1890, 180, 315, 255, "", true},
    {2280, 210, 645, 255, "Columns:", false},
    {2940, 180, 315, 255, "", true},
    {3330, 210, 495, 255, "Score:", false},
    {3840, 180, 285, 255, "", true},
    {4230, 210, 465, 255, "Timer:", false},
    {4680, 180, 855, 255, "", true},
}};

// A vertical divider in twips. Its height is bottom less top, for example 480 - 60 = 420.
struct LinePlace {
    double x, top, bottom;
};
// The last entry lies furthest left. The order here decides the object names, so moving a row
// would rename the lines.
constexpr std::array<LinePlace, 4> Lines = {
    {{2220, 60, 480}, {3270, 60, 480}, {4170, 60, 480}, {1380, 120, 540}}};

void Paint(QWidget* widget, QPalette::ColorRole role, unsigned colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, shell::ui::ColorValue(colour));
    widget->setPalette(palette);
}

} // namespace

StatusStrip::StatusStrip(QWidget* parent)
    : QFrame(parent)
{
    using shell::ui::PlaceTwips;
    setObjectName(QStringLiteral("Frame2"));
    setFrameShape(QFrame::NoFrame);
    Paint(this, QPalette::Window, StripBack);
    // A child widget does not fill its background by itself; without this the Window colour set
    // above would not show.
    setAutoFillBackground(true);

    for (std::size_t i = 0; i < Labels.size(); ++i) {
        const LabelPlace& place = Labels[i];
        auto* label = new QLabel(QLatin1String(place.caption), this);
        label->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        label->setTextFormat(Qt::PlainText);
        Paint(label, QPalette::WindowText, HighlightText);
        if (place.value) {
            label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            label->setFont(shell::ui::WidgetFont(QStringLiteral("Arial"), 9.75, true));
        } else {
            label->setFont(shell::ui::WidgetFont(QStringLiteral("Arial"), 8.25));
        }
        PlaceTwips(label, place.left, place.top, place.width, place.height);
        // A caption keeps its last letter where the stand-in font runs wider than the design's.
        if (!place.value && label->sizeHint().width() > label->width())
            label->resize(label->sizeHint().width(), label->height());
        labels_[i] = label;
    }

    for (std::size_t i = 0; i < Lines.size(); ++i) {
        auto* line = new QWidget(this);
        // Names count from 1 and the table from 0, so Lines[0] becomes "Line2(1)".
        line->setObjectName(QStringLiteral("Line2(%1)").arg(i + 1));
        Paint(line, QPalette::Window, CaptionText);
        line->setAutoFillBackground(true);
        line->setGeometry(shell::ui::Px(Lines[i].x), shell::ui::Px(Lines[i].top), 1,
                          shell::ui::Px(Lines[i].bottom - Lines[i].top));
    }

    // The slider lies under the text box, so only its right-hand arrow shows beside it.
    hScroll1_ = new QScrollBar(Qt::Horizontal, this);
    hScroll1_->setObjectName(QStringLiteral("HScroll1"));
    // With a range of 0 to 0 the slider has nowhere to go until a replay sets its upper end.
    hScroll1_->setRange(0, 0);
    hScroll1_->setSingleStep(1);
    hScroll1_->setPageStep(1);
    // A drag counts where it ends, as one change.
    hScroll1_->setTracking(false);
    hScroll1_->setEnabled(false);
    PlaceTwips(hScroll1_, 90, 150, 1275, 315);

    text1_ = new QLineEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setReadOnly(true);
    text1_->setAlignment(Qt::AlignCenter);
    text1_->setFont(shell::ui::WidgetFont(QStringLiteral("Arial"), 8.25, true));
    Paint(text1_, QPalette::Base, ReplayBack);
    text1_->setEnabled(false);
    // The box is created after the slider and therefore lies over it. The slider reaches from 90
    // to 1365 and the box from 60 to 1125, which leaves 240 twips of the slider uncovered at the
    // right.
    PlaceTwips(text1_, 60, 150, 1065, 315);
}

void StatusStrip::setPlace(double left, double top, double width, double height)
{
    shell::ui::PlaceTwips(this, left, top, width, height);
}

} // namespace hopmaze::ui
