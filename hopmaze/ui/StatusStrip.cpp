#include "hopmaze/ui/StatusStrip.h"

#include "shell/ui/TextBoxWidth.h"
#include "shell/ui/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <algorithm>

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

// Text1 lies over the slider, which shows only its right-hand arrow beside it.
constexpr double Text1Place[] = {60, 150, 1065, 315};
constexpr double SliderPlace[] = {90, 150, 1275, 315};
// The least room between two texts of the strip: two pixels, as the design leaves between "Rows:"
// and its number.
constexpr double LeastGap = 30;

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
    setObjectName(QStringLiteral("Frame2"));
    setFrameShape(QFrame::NoFrame);
    Paint(this, QPalette::Window, StripBack);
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
        items_.push_back({label, place.left, place.top, place.width, place.height});
        labels_[i] = label;
    }

    for (std::size_t i = 0; i < Lines.size(); ++i) {
        auto* line = new QWidget(this);
        line->setObjectName(QStringLiteral("Line2(%1)").arg(i + 1));
        Paint(line, QPalette::Window, CaptionText);
        line->setAutoFillBackground(true);
        items_.push_back(
            {line, Lines[i].x, Lines[i].top, shell::ui::TwipsPerPixel, Lines[i].bottom - Lines[i].top});
    }

    hScroll1_ = new QScrollBar(Qt::Horizontal, this);
    hScroll1_->setObjectName(QStringLiteral("HScroll1"));
    hScroll1_->setRange(0, 0);
    hScroll1_->setSingleStep(1);
    hScroll1_->setPageStep(1);
    // A drag counts where it ends, as one change.
    hScroll1_->setTracking(false);
    hScroll1_->setEnabled(false);

    text1_ = new QLineEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setReadOnly(true);
    text1_->setAlignment(Qt::AlignCenter);
    text1_->setFont(shell::ui::WidgetFont(QStringLiteral("Arial"), 8.25, true));
    Paint(text1_, QPalette::Base, ReplayBack);
    text1_->setEnabled(false);
    items_.push_back({text1_, Text1Place[0], Text1Place[1], Text1Place[2], Text1Place[3]});

    std::stable_sort(items_.begin(), items_.end(),
                     [](const Item& a, const Item& b) { return a.left < b.left; });
    layOut();
}

void StatusStrip::setValue(int index, const QString& text)
{
    label(index)->setText(text);
    layOut();
}

void StatusStrip::setPosition(const QString& text)
{
    text1_->setText(text);
    layOut();
}

void StatusStrip::layOut()
{
    using shell::ui::Px;
    // Each control keeps its design place and grows to its text to the right: the captions where
    // the stand-in font runs wider than the design's, the values with their numbers. Where a text
    // would then come closer to the one before it than the design lets them, it and everything
    // right of it move along.
    const int gap = Px(LeastGap);
    int shift = 0;
    int end = 0;   // where the texts so far end
    int reach = 0; // where the controls so far end
    int textGrowth = 0;
    for (const Item& item : items_) {
        const auto* label = qobject_cast<QLabel*>(item.widget);
        const bool box = item.widget == text1_;
        const int width = Px(item.width);
        // What its text needs; a separator line keeps its pixel.
        const int wanted = box ? shell::ui::TextBoxWidth(text1_) : label ? label->sizeHint().width() : width;
        const int grown = std::max(width, wanted);
        int left = Px(item.left) + shift;
        // Where its text stands: a value in the middle of its label, a caption from the left.
        int start = left + (label && label->alignment() & Qt::AlignHCenter ? (grown - wanted) / 2 : 0);
        if (end > 0 && start < end + gap) {
            const int push = end + gap - start;
            shift += push;
            left += push;
            start += push;
        }
        item.widget->setGeometry(left, Px(item.top), grown, Px(item.height));
        reach = std::max(reach, left + grown);
        end = std::max(end, start + wanted);
        if (box) {
            textGrowth = grown - width;
            // The slider's right-hand arrow beside the box belongs to it.
            end = std::max(end, Px(SliderPlace[0] + SliderPlace[2]) + textGrowth);
        }
    }
    hScroll1_->setGeometry(Px(SliderPlace[0]), Px(SliderPlace[1]), Px(SliderPlace[2]) + textGrowth,
                           Px(SliderPlace[3]));

    const int needed = std::max(end + gap, reach);
    if (needed != neededWidth_) {
        neededWidth_ = needed;
        emit neededWidthChanged();
    }
}

void StatusStrip::setPlace(double left, double top, double width, double height)
{
    shell::ui::PlaceTwips(this, left, top, width, height);
}

} // namespace hopmaze::ui
