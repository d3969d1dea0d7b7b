/*
 * Builds the panel of one attempt from a styled group box, an option button and a coloured strip
 * with captions and values. Colours pass downwards: the strip is filled with the attempt's colour,
 * and each label then copies its back from the strip, so the strip must be filled before its
 * labels are made. The two panels share this code and differ in small offsets chosen by the
 * attempt number.
 */
#include "lattice/ui/AttemptPanel.h"

#include "lattice/model/LatticeGame.h"
#include "lattice/model/LatticeMetrics.h"
#include "shell/ui/Twips.h"

#include <QLabel>
#include <QRadioButton>

namespace lattice::ui {

using shell::ui::ColorValue;
using shell::ui::PlaceTwips;
using shell::ui::WidgetFont;

namespace {

constexpr unsigned HighlightText = 0x8000000E;

void Fill(QWidget* widget, unsigned colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, ColorValue(colour));
    widget->setPalette(palette);
    // A plain child widget does not paint its own back, so without this the palette colour would
    // not show.
    widget->setAutoFillBackground(true);
}

} // namespace

// The attempt indexes AttemptColour and must be 0 or 1.
void StyleAttemptFrame(QGroupBox* frame, int attempt)
{
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, ColorValue(WindowBack));
    palette.setColor(QPalette::WindowText, ColorValue(AttemptColour[static_cast<std::size_t>(attempt)]));
    frame->setPalette(palette);
    frame->setAutoFillBackground(true);
    frame->setFont(WidgetFont(QStringLiteral("MS Sans Serif"), 9.75, true, true));
}

QLabel* StripLabel(QWidget* strip, const QString& caption, const QFont& font, double left, double top,
                   double width, double height)
{
    auto* label = new QLabel(caption, strip);
    // Keeps Qt from reading a caption as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ColorValue(HighlightText));
    palette.setColor(QPalette::Window, strip->palette().color(QPalette::Window));
    label->setPalette(palette);
    label->setAutoFillBackground(true);
    PlaceTwips(label, left, top, width, height);
    return label;
}

AttemptPanel::AttemptPanel(int attempt, QWidget* parent)
    : QGroupBox(attempt == 0 ? QStringLiteral("Min") : QStringLiteral("Max"), parent)
    , attempt_(attempt)
{
    const auto a = static_cast<std::size_t>(attempt);
    setObjectName(QStringLiteral("Frame2(%1)").arg(attempt));
    StyleAttemptFrame(this, attempt);
    // Panel 0 ends at 60 + 2385 = 2445, which leaves 15 twips before panel 1 at 2460.
    PlaceTwips(this, attempt == 0 ? 60 : 2460, 7740, AttemptPanelWidth, AttemptPanelHeight);

    option_ = new QRadioButton(this);
    option_->setObjectName(QStringLiteral("Option1(%1)").arg(attempt));
    // Attempt 0 starts selected, as in LatticeSession. Qt's exclusion of radio buttons works among
    // children of one parent, so it does not link the buttons of the two panels.
    option_->setChecked(attempt == 0);
    option_->setFocusPolicy(Qt::NoFocus);
    PlaceTwips(option_, attempt == 0 ? 600 : 660, 0, 255, 210);

    auto* strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("Picture1(%1)").arg(attempt));
    Fill(strip, AttemptColour[a]);
    PlaceTwips(strip, 30, 210, attempt == 0 ? 2295 : 2325, 315);

    const QFont captionFont = WidgetFont(QStringLiteral("Arial Narrow"), 8.25, true);
    const QFont valueFont = WidgetFont(QStringLiteral("Arial Narrow"), 12, true, true);
    // The second strip is 30 twips wider, and its time labels move right by as much: the clock
    // ends 15 twips before the strip's edge in both.
    const double shift = attempt == 0 ? 0 : 30;
    StripLabel(strip, QStringLiteral("Score:"), captionFont, 60, 30, 435, 255);
    // At -30 with a height of 345 the value label ends level with the 315 high strip, and its top
    // 30 twips are cut off.
    score_ = StripLabel(strip, QStringLiteral("0"), valueFont, 510, -30, 495, 345);
    // The name indexes mirror each other: attempt 0 has score 0 and clock 1, attempt 1 has clock 2
    // and score 3.
    score_->setObjectName(QStringLiteral("Label5(%1)").arg(attempt == 0 ? 0 : 3));
    timeCaption_ = StripLabel(strip, QStringLiteral("Time:"), captionFont, 1020 + shift, 30, 405, 255);
    clock_ = StripLabel(strip, QStringLiteral("00:00:00"), valueFont, 1440 + shift, -30, 840, 345);
    clock_->setObjectName(QStringLiteral("Label5(%1)").arg(attempt == 0 ? 1 : 2));
}

} // namespace lattice::ui
