/*
 * Draws a small strip of four suit icons, each with a count beside it, from fixed places in twips.
 * The constructor builds all the labels once and leaves the panel hidden; afterwards only the
 * count texts change, and the owner places and shows the panel.
 */
#include "cardswap/ui/SuitPanel.h"

#include "cardswap/ui/CardArt.h"
#include "shell/ui/Files.h"
#include "shell/ui/Twips.h"

#include <QLabel>

namespace cardswap::ui {

namespace {

// In twips, relative to the panel's top-left corner.
struct Place {
    double left, top, width, height;
};

// Icon and count of suit block i + 1, in twips inside the panel.
constexpr Place IconPlaces[4] = {
    {0, 0, 195, 285}, {420, 0, 225, 285}, {840, 0, 255, 285}, {1290, 0, 225, 285}};
// The blocks end at 1530 + 195 = 1725 twips across and 285 down, so the panel must be at least
// that large to show them whole.
constexpr Place CountPlaces[4] = {
    {210, 30, 195, 255}, {660, 30, 195, 255}, {1080, 30, 195, 255}, {1530, 30, 195, 255}};

} // namespace

SuitPanel::SuitPanel(QWidget* parent)
    : QFrame(parent)
{
    using namespace shell::ui;
    setObjectName(QStringLiteral("Frame5"));
    setFrameShape(QFrame::NoFrame);
    QPalette palette;
    palette.setColor(QPalette::Window, ColorValue(0xFFFFC0));
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);
    // The mouse passes through to the table beneath, so the panel does not interrupt the hover
    // that brought it up.
    setAttribute(Qt::WA_TransparentForMouseEvents);

    const QFont font = WidgetFont(QStringLiteral("Arial"), 8.25, true);
    for (int i = 0; i < 4; ++i) {
        auto* icon = new QLabel(this);
        icon->setObjectName(QStringLiteral("Image2(%1)").arg(i));
        const Place& ip = IconPlaces[i];
        PlaceTwips(icon, ip.left, ip.top, ip.width, ip.height);
        // Drawn at the screen's own pixels, so that a scaled display shows it sharp.
        const qreal dpr = icon->devicePixelRatioF();
        // An icon of 20 by 19 pixels at a ratio of 1.5 is drawn as 30 by 29. Setting the ratio on
        // the pixmap then brings it back to label size; otherwise it would show half as large
        // again.
        QPixmap pixmap = SuitIcon(i + 1, (QSizeF(icon->size()) * dpr).toSize());
        pixmap.setDevicePixelRatio(dpr);
        icon->setPixmap(pixmap);
        icons_[static_cast<std::size_t>(i)] = icon;

        auto* count = new QLabel(this);
        count->setObjectName(QStringLiteral("Label5(%1)").arg(i));
        // Plain text keeps the label from guessing at rich text, so a count appears character for
        // character.
        count->setTextFormat(Qt::PlainText);
        count->setFont(font);
        count->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        const Place& cp = CountPlaces[i];
        PlaceTwips(count, cp.left, cp.top, cp.width, cp.height);
        counts_[static_cast<std::size_t>(i)] = count;
    }
    hide();
}

// counts[i] belongs to the icon of suit i + 1. The texts stay until the next call, so they are set
// before the panel is shown.
void SuitPanel::setCounts(const std::array<std::string, 4>& counts)
{
    for (std::size_t i = 0; i < counts.size(); ++i)
        counts_[i]->setText(shell::ui::FromLatin1(counts[i]));
}

} // namespace cardswap::ui
