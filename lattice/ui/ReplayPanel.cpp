#include "lattice/ui/ReplayPanel.h"

#include "lattice/model/LatticeGame.h"
#include "lattice/model/LatticeMetrics.h"
#include "lattice/ui/AttemptPanel.h"
#include "shell/model/Text.h"
#include "shell/ui/Files.h"
#include "shell/ui/TextBoxWidth.h"
#include "shell/ui/Twips.h"

#include <QLineEdit>
#include <QProxyStyle>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

namespace lattice::ui {

using shell::ui::ColorValue;
using shell::ui::Px;

namespace {

// Places inside the panel, in twips.
constexpr TwipBox TextPlace{45, 60, 945, 315};
constexpr TwipBox SliderPlace{1020, 75, 750, 285};

// The slider is too short for the style's least thumb, which then fills the whole track and can be
// neither seen nor dragged: here the least thumb is a third of the track.
class SliderStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        const int value = QProxyStyle::pixelMetric(metric, option, widget);
        if (metric != PM_ScrollBarSliderMin || !widget)
            return value;
        const int arrows = 2 * QProxyStyle::pixelMetric(PM_ScrollBarExtent, option, widget);
        return std::min(value, std::max(1, (widget->width() - arrows) / 3));
    }
};

} // namespace

ReplayPanel::ReplayPanel(int attempt, QWidget* parent)
    : QFrame(parent)
    , attempt_(attempt)
    , design_{attempt == 0 ? 630.0 : 2460.0, 7260, ReplayPanelWidth, ReplayPanelHeight}
{
    setObjectName(QStringLiteral("Frame3(%1)").arg(attempt));
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Sunken);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ColorValue(WindowBack));
    setPalette(palette);
    setAutoFillBackground(true);

    text_ = new QLineEdit(this);
    text_->setObjectName(QStringLiteral("Text12(%1)").arg(attempt));
    text_->setReadOnly(true);
    text_->setAlignment(Qt::AlignCenter);
    text_->setFont(shell::ui::WidgetFont(QStringLiteral("Courier New"), 8.25, true));
    QPalette textPalette = text_->palette();
    textPalette.setColor(QPalette::Base, ColorValue(AttemptColour[static_cast<std::size_t>(attempt)]));
    textPalette.setColor(QPalette::Text, ColorValue(0x8000000E));
    text_->setPalette(textPalette);

    slider_ = new QScrollBar(Qt::Horizontal, this);
    slider_->setObjectName(QStringLiteral("HScroll1(%1)").arg(attempt));
    // Made after the slider, so that it goes after it too.
    auto* style = new SliderStyle;
    style->setParent(this);
    slider_->setStyle(style);
    slider_->setRange(0, 0);
    // Small and large change 1: a click on an arrow or in the track is one step.
    slider_->setSingleStep(1);
    slider_->setPageStep(1);
    connect(slider_, &QScrollBar::valueChanged, this, &ReplayPanel::slid);
    layOut();
    hide();
}

void ReplayPanel::slid(int value)
{
    // A drag passes several values between two moves of the pointer: each one passed is a step,
    // as the arrows would take them.
    if (slider_->isSliderDown()) {
        const int way = value > value_ ? 1 : -1;
        for (int passed = value_ + way; passed * way < value * way; passed += way)
            emit stepped(passed);
    }
    value_ = value;
    emit stepped(value);
}

void ReplayPanel::setControlsEnabled(bool enabled)
{
    text_->setEnabled(enabled);
    slider_->setEnabled(enabled);
}

void ReplayPanel::setUp(int moves)
{
    showPosition(QStringLiteral(" 0 of ") + shell::ui::FromLatin1(shell::FormatNumber(moves, "###")));
    const QSignalBlocker quiet(slider_);
    slider_->setRange(0, moves);
    slider_->setValue(0);
    value_ = 0;
    setVisible(moves >= 1);
}

void ReplayPanel::place(const TwipBox& design)
{
    design_ = design;
    layOut();
}

void ReplayPanel::showPosition(const QString& position)
{
    text_->setText(position);
    layOut();
}

void ReplayPanel::layOut()
{
    // The two panels meet in the middle, so each widens away from the other: attempt 0 to the left,
    // attempt 1 to the right.
    const int textWidth = Px(TextPlace.width);
    const int more = std::max(0, shell::ui::TextBoxWidth(text_) - textWidth);
    const int left = Px(design_.left) - (attempt_ == 0 ? more : 0);
    setGeometry(left, Px(design_.top), Px(design_.width) + more, Px(design_.height));
    text_->setGeometry(Px(TextPlace.left), Px(TextPlace.top), textWidth + more, Px(TextPlace.height));
    slider_->setGeometry(Px(SliderPlace.left) + more, Px(SliderPlace.top), Px(SliderPlace.width),
                         Px(SliderPlace.height));
}

} // namespace lattice::ui
