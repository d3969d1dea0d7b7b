/*
 * Shows the replay controls of one attempt: a centred read-only text beside a horizontal slider.
 * The panel starts hidden with an empty range, and setUp gives it the number of saved moves when a
 * game is opened. After that, each slider change leaves as stepped, and the receiver does the
 * replaying and rewrites the text through text().
 */
#include "lattice/ui/ReplayPanel.h"

#include "lattice/model/LatticeGame.h"
#include "lattice/model/LatticeMetrics.h"
#include "lattice/ui/AttemptPanel.h"
#include "shell/model/Text.h"
#include "shell/ui/Files.h"
#include "shell/ui/Twips.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>

namespace lattice::ui {

using shell::ui::ColorValue;
using shell::ui::PlaceTwips;

ReplayPanel::ReplayPanel(int attempt, QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("Frame3(%1)").arg(attempt));
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Sunken);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ColorValue(WindowBack));
    setPalette(palette);
    setAutoFillBackground(true);
    PlaceTwips(this, attempt == 0 ? 630 : 2460, 7260, ReplayPanelWidth, ReplayPanelHeight);

    text_ = new QLineEdit(this);
    text_->setObjectName(QStringLiteral("Text12(%1)").arg(attempt));
    text_->setReadOnly(true);
    text_->setAlignment(Qt::AlignCenter);
    text_->setFont(shell::ui::WidgetFont(QStringLiteral("Courier New"), 8.25, true));
    QPalette textPalette = text_->palette();
    textPalette.setColor(QPalette::Base, ColorValue(AttemptColour[static_cast<std::size_t>(attempt)]));
    textPalette.setColor(QPalette::Text, ColorValue(0x8000000E));
    text_->setPalette(textPalette);
    PlaceTwips(text_, 45, 60, 945, 315);

    slider_ = new QScrollBar(Qt::Horizontal, this);
    slider_->setObjectName(QStringLiteral("HScroll1(%1)").arg(attempt));
    slider_->setRange(0, 0);
    slider_->setSingleStep(1);
    slider_->setPageStep(1);
    PlaceTwips(slider_, 1020, 75, 750, 285);
    connect(slider_, &QScrollBar::valueChanged, this, &ReplayPanel::stepped);
    hide();
}

void ReplayPanel::setControlsEnabled(bool enabled)
{
    text_->setEnabled(enabled);
    slider_->setEnabled(enabled);
}

void ReplayPanel::setUp(int moves)
{
    text_->setText(QStringLiteral(" 0 of ") + shell::ui::FromLatin1(shell::FormatNumber(moves, "###")));
    // Blocks the slider's signals until the function returns. Without it, a slider at 5 given the
    // range 0 to 3 would be pulled back to 3 and emit stepped(3), replaying moves nobody asked
    // for.
    const QSignalBlocker quiet(slider_);
    slider_->setRange(0, moves);
    slider_->setValue(0);
    // With no saved moves the panel is hidden, even if an earlier game had shown it.
    setVisible(moves >= 1);
}

} // namespace lattice::ui
