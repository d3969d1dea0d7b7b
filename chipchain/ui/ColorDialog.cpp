/*
 * Lets the user pick a colour from a ring picture, 48 palette swatches or three colour bars, and
 * emits the chosen one on OK. All three routes end in the red, green and blue bars, whose
 * valueChanged signal runs rgbChanged to refresh the readouts. RingPick in the shared edit targets
 * tells that handler who is driving: at 1 the ring code sets the chosen disc itself, at 0 the bars
 * set it. Because the bar handlers also hide the markers and grey the live disc, callers set those
 * again after moving the bars. Painting only reads the stored colours and places.
 */
#include "chipchain/ui/ColorDialog.h"

#include "chipchain/model/ColorStore.h"
#include "chipchain/ui/RingPicture.h"
#include "chipchain/ui/SwatchLabel.h"
#include "shell/model/Text.h"
#include "shell/ui/ScreenFit.h"
#include "shell/ui/Twips.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <cmath>

namespace chipchain::ui {

namespace {

using shell::ui::ColorValue;
using shell::ui::PlaceTwips;

// The same bits as 0x80000005 held in a signed 32-bit value: system colours have the top bit set
// and so are negative, which is what clickPalette tests for.
constexpr std::int32_t SystemWindowBackground = -2147483643; // &H80000005

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, double points)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setFont(shell::ui::WidgetFont(QStringLiteral("Courier New"), points, true));
    return label;
}

QRect Box(const ShapePlace& place)
{
    return shell::ui::TwipRect(place.left, place.top, place.width, place.height);
}

} // namespace

// The dialog keeps a reference to targets, so they must outlive it. The marker places given here
// are what is painted until Shapes3 replaces them.
ColorDialog::ColorDialog(EditTargets& targets, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , targets_(targets)
    , ring_(RingPicture(1))
    , shape1_(SystemButtonFace)
    , shape2_(SystemWindowBackground)
    , markers_{{{180, 270, 45, 90}, {180, 90, 45, 90}, {90, 240, 75, 45}, {240, 210, 75, 45}}}
{
    setObjectName(QStringLiteral("frmColorTor"));
    setWindowTitle(QStringLiteral("Color Dialog Box"));
    // Closing also deletes the dialog, so no pointer to it may be used after close() has taken
    // effect.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(shell::ui::Px(3120), shell::ui::Px(4620));
    QPalette look = palette();
    look.setColor(QPalette::Window, QColor(RingBackground.red, RingBackground.green, RingBackground.blue));
    setPalette(look);
    setAutoFillBackground(true);
    createControls();
}

// Each bar gets its range and value before its signal is connected. The handlers reach for all
// three colour bars and readouts, which are still null pointers while this method is filling the
// arrays.
void ColorDialog::createControls()
{
    // The point of the last pick, kept by two scroll bars the player never sees.
    hScroll1_ = new QScrollBar(Qt::Horizontal, this);
    hScroll1_->setObjectName(QStringLiteral("HScroll1"));
    PlaceTwips(hScroll1_, 2130, 180, 825, 165);
    vScroll3_ = new QScrollBar(Qt::Vertical, this);
    vScroll3_->setObjectName(QStringLiteral("VScroll3"));
    PlaceTwips(vScroll3_, 2580, 600, 165, 855);
    for (QScrollBar* bar : {hScroll1_, vScroll3_}) {
        bar->setRange(50, 2400);
        bar->setPageStep(100);
        bar->setValue(400);
        bar->hide();
        // ShowColor can move the colour bars, and their handler hides the markers, so they are
        // shown again afterwards.
        connect(bar, &QScrollBar::valueChanged, this, [this] {
            ShowColor();
            Shapes3Vis(true);
        });
    }

    const char* letters[3] = {"R", "G", "B"};
    // Colour values carry red in the lowest byte and blue in the third, so 0x0000FF is the red
    // readout's back.
    const unsigned backs[3] = {0x0000FF, 0x00FF00, 0xFF0000};
    for (int i = 0; i < 3; ++i) {
        QLabel* letter =
            MakeLabel(this, QStringLiteral("Label10(%1)").arg(i + 3), QLatin1String(letters[i]), 9.75);
        PlaceTwips(letter, 2340, 1860 + 390 * i, 135, 225);

        QLabel* readout = MakeLabel(this, QStringLiteral("Label9(%1)").arg(i), QStringLiteral("255"), 8.25);
        readout->setAlignment(Qt::AlignCenter);
        readout->setFrameStyle(QFrame::Box | QFrame::Plain);
        QPalette look = readout->palette();
        look.setColor(QPalette::Window, ColorValue(backs[i]));
        look.setColor(QPalette::WindowText, ColorValue(0x80000005u));
        readout->setPalette(look);
        readout->setAutoFillBackground(true);
        PlaceTwips(readout, 2490, 1830 + 390 * i, 375, 285);
        label9_[static_cast<std::size_t>(i)] = readout;

        auto* bar = new QScrollBar(Qt::Vertical, this);
        bar->setObjectName(QStringLiteral("VScroll2(%1)").arg(i));
        // The bars run from -255 to 0 so that the top of a vertical bar is full strength. A
        // component is the negated value: -200 means 200.
        bar->setRange(-255, 0);
        bar->setValue(-255);
        bar->setSingleStep(1);
        bar->setPageStep(1);
        PlaceTwips(bar, 2880, 1830 + 390 * i, 165, 315);
        connect(bar, &QScrollBar::valueChanged, this, [this, i] { rgbChanged(i); });
        connect(bar, &QScrollBar::sliderMoved, this, [this, i] { rgbDragged(i); });
        vScroll2_[static_cast<std::size_t>(i)] = bar;
    }

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    PlaceTwips(frame, 120, 2460, 2085, 2025);
    QLabel* title = MakeLabel(frame, QStringLiteral("Label8(1)"), QStringLiteral("Palette"), 8.25);
    PlaceTwips(title, 300, 180, 1545, 195);
    for (int i = 0; i < 48; ++i) {
        auto* swatch = new SwatchLabel(QStringLiteral("Label7(%1)").arg(i), frame);
        swatch->setColor(ColorOf(PaletteColors()[static_cast<std::size_t>(i)]));
        // Eight swatches to a row, placed relative to the frame. Swatch 13 is column 5 of row 1,
        // so it lies at left 90 + 1200 = 1290 and top 450 + 240 = 690.
        PlaceTwips(swatch, 90 + 240 * (i % 8), 450 + 240 * (i / 8), 225, 225);
        connect(swatch, &SwatchLabel::clicked, this, [this, i] { clickPalette(i); });
        label7_[static_cast<std::size_t>(i)] = swatch;
    }

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Command3(0)"));
    PlaceTwips(ok, 2310, 3840, 675, 315);
    connect(ok, &QPushButton::clicked, this, &ColorDialog::pressOk);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("Command3(1)"));
    PlaceTwips(cancel, 2310, 4230, 675, 315);
    connect(cancel, &QPushButton::clicked, this, &ColorDialog::pressCancel);
}

void ColorDialog::load()
{
    shell::ui::PlaceWindow(this, QPoint(shell::ui::Px(1000), shell::ui::Px(500)));
    shape1_ = SystemButtonFace;
    show();
    raise();
    activateWindow();
}

// Takes twips and finds the pixel by rounding down, not toward zero, so a point just left of or
// above the picture gives -1 and counts as off it.
Rgb ColorDialog::ringColorAt(double x, double y) const
{
    // Read back from the picture as drawn; off the picture there is no colour, which reads white.
    const int px = static_cast<int>(std::floor(x / shell::ui::TwipsPerPixel));
    const int py = static_cast<int>(std::floor(y / shell::ui::TwipsPerPixel));
    if (!ring_.valid(px, py))
        return {255, 255, 255};
    const QRgb c = ring_.pixel(px, py);
    return {qRed(c), qGreen(c), qBlue(c)};
}

// setValue signals only on a real change, so rgbChanged runs for between none and three of the
// bars. While it runs for the first, the other readouts may still hold the old colour.
void ColorDialog::setRgbBars(const Rgb& rgb)
{
    rgbBar(0)->setValue(-rgb.red);
    rgbBar(1)->setValue(-rgb.green);
    rgbBar(2)->setValue(-rgb.blue);
}

void ColorDialog::setMarkerColor(const Rgb& color)
{
    marker_ = ColorOf(Inverse(color));
    update();
}

// Serves press, move and release alike. Moves pass the whole mask of held buttons, so left and
// right together give 3 and are ignored.
void ColorDialog::ringMouse(int button, double x, double y, bool down, bool up)
{
    if (button != 1)
        return;
    // Set before the bars move, so that rgbChanged and ShowColor leave the chosen disc alone and
    // it stays blank until the release.
    targets_.RingPick = 1;
    if (!IsRingPick(x, y))
        return;
    if (down)
        shape2_ = SystemButtonFace; // blank while the button is down
    // These two calls may each run ShowColor at once, with the other coordinate still old after
    // the first. The steps below then settle everything from the exact point. The bars hold whole
    // numbers and clamp to 50 to 2400.
    pointX()->setValue(static_cast<int>(shell::RoundHalfEven(x)));
    pointY()->setValue(static_cast<int>(shell::RoundHalfEven(y)));
    const Rgb c = ringColorAt(x, y);
    shape1_ = ColorOf(c);
    setRgbBars(c);
    if (up)
        shape2_ = ColorOf(c);
    // Must follow setRgbBars, whose handler may just have hidden the markers.
    Shapes3(x, y);
    Shapes3Vis(true);
    setMarkerColor(c);
}

// Rebuilds the pick from the point kept in the two hidden bars. It runs whenever either of them
// changes, including from inside ringMouse.
void ColorDialog::ShowColor()
{
    const double x = pointX()->value();
    const double y = pointY()->value();
    if (!IsRingPick(x, y))
        return;
    const Rgb c = ringColorAt(x, y);
    shape1_ = ColorOf(c);
    setRgbBars(c);
    if (targets_.RingPick == 0)
        shape2_ = ColorOf(c);
    Shapes3(x, y);
    setMarkerColor(c);
}

void ColorDialog::Shapes3(double x, double y)
{
    markers_ = MarkerPlaces(x, y);
    update();
}

void ColorDialog::Shapes3Vis(bool visible)
{
    markersShown_ = visible;
    update();
}

// Bar i has moved: its readout takes the new number and a back of that component alone, so red at
// 200 gives {200, 0, 0}. The colour no longer stems from a marked point, so the markers go and the
// live disc turns grey.
void ColorDialog::rgbChanged(int i)
{
    readout(i)->setText(QString::number(-rgbBar(i)->value()));
    // The full colour is read from the readout texts, so these must stay plain numbers.
    const int r = readout(0)->text().toInt();
    const int g = readout(1)->text().toInt();
    const int b = readout(2)->text().toInt();
    const Rgb pure[3] = {{r, 0, 0}, {0, g, 0}, {0, 0, b}};
    QPalette look = readout(i)->palette();
    look.setColor(QPalette::Window, ColorValue(static_cast<unsigned>(ColorOf(pure[i]))));
    readout(i)->setPalette(look);
    Shapes3Vis(false);
    shape1_ = SystemButtonFace;
    if (targets_.RingPick == 0)
        shape2_ = ColorOf({r, g, b});
    update();
}

// sliderMoved comes before the valueChanged of the same drag, so RingPick is already 0 when
// rgbChanged decides whether the chosen disc follows. Steps by arrow or page do not send it and
// leave RingPick as it is.
void ColorDialog::rgbDragged(int)
{
    targets_.RingPick = 0;
}

void ColorDialog::clickPalette(int i)
{
    targets_.RingPick = 0;
    const std::int32_t value = paletteSwatch(i)->color();
    // A system colour has no components of its own here, so a negative swatch value counts as
    // white.
    const Rgb c = value < 0 ? Rgb{255, 255, 255} : Components(value);
    shape1_ = ColorOf(c);
    setRgbBars(c);
    // Set again after the bars, because their handler does not run when they already stand at this
    // colour. The discs and markers must end the same either way.
    shape1_ = SystemButtonFace;
    shape2_ = ColorOf(c);
    Shapes3Vis(false);
}

void ColorDialog::pressOk()
{
    if (targets_.DeckSwatch < 0 && targets_.ChipSwatch < 0)
        return; // nothing to edit: the dialog stays
    // Emitted before the targets are reset, so that a directly connected receiver can still see
    // which swatch is being edited.
    emit colorChosen(shape2_);
    targets_.DeckSwatch = -1;
    targets_.ChipSwatch = -1;
    close();
}

void ColorDialog::pressCancel()
{
    close();
}

void ColorDialog::closeEvent(QCloseEvent* event)
{
    // The close box is Cancel: the targets and the swatch's missing border stay.
    event->accept();
}

void ColorDialog::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    // Drawn at the screen's own pixels; the picks keep reading ring_.
    const qreal ratio = devicePixelRatioF();
    // The scaled picture is kept between paints and made anew only when the screen's pixel ratio
    // changes, for instance when the window moves to another monitor.
    if (shownRing_.isNull() || shownRing_.devicePixelRatio() != ratio)
        shownRing_ = ratio == 1 ? ring_ : RingPicture(ratio);
    painter.drawImage(QPointF(0, 0), shownRing_);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ColorValue(static_cast<unsigned>(shape1_)));
    painter.drawEllipse(Box(LiveDisc()));
    painter.setBrush(ColorValue(static_cast<unsigned>(shape2_)));
    painter.drawEllipse(Box(ChosenDisc()));
    if (!markersShown_)
        return;
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QColor marker = ColorValue(static_cast<unsigned>(marker_));
    painter.setPen(marker);
    painter.setBrush(marker);
    for (const ShapePlace& m : markers_)
        painter.drawRect(Box(m));
}

void ColorDialog::mousePressEvent(QMouseEvent* event)
{
    // Only the surface itself picks: a press on a control (a palette swatch, a readout, the
    // palette's frame) is that control's, and so is the drag and the release that follow it.
    if (!pressOnSurface_) {
        // Tested only for the first button of a press. While one button is held, further presses
        // belong to the surface wherever they land.
        if (childAt(event->position().toPoint()))
            return;
        pressOnSurface_ = true;
    }
    const QPointF at = event->position() * shell::ui::TwipsPerPixel;
    ringMouse(static_cast<int>(event->button()), at.x(), at.y(), true, false);
}

void ColorDialog::mouseMoveEvent(QMouseEvent* event)
{
    if (!pressOnSurface_)
        return;
    const QPointF at = event->position() * shell::ui::TwipsPerPixel;
    ringMouse(static_cast<int>(event->buttons()), at.x(), at.y(), false, false);
}

void ColorDialog::mouseReleaseEvent(QMouseEvent* event)
{
    if (!pressOnSurface_)
        return;
    // With several buttons down, the surface keeps the mouse until the last is let go. This
    // release is still passed on below.
    if (event->buttons() == Qt::NoButton)
        pressOnSurface_ = false;
    const QPointF at = event->position() * shell::ui::TwipsPerPixel;
    ringMouse(static_cast<int>(event->button()), at.x(), at.y(), false, true);
}

} // namespace chipchain::ui
