/*
 * Shows the game's settings in a small fixed window and lets the player change them without
 * touching the game itself. The four scroll bars hold the parameters as negated numbers; a change
 * in a bar runs scrollChanged, which rewrites the value box and, for the number of colours,
 * enables or disables deck swatches. The owner calls load after construction to fill and show the
 * window, and reads parameters, deckColor and chipColor when okClicked arrives. A swatch click
 * records its target in the EditTargets shared with the colour dialog, and the colour chosen there
 * comes back to that target. Neither OK nor the close box hides the window here: both just send a
 * signal, and the owner unloads it.
 */
#include "chipchain/ui/OptionsDialog.h"

#include "chipchain/ui/ColorDialog.h"
#include "chipchain/ui/SwatchLabel.h"
#include "shell/ui/ScreenFit.h"
#include "shell/ui/Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

namespace chipchain::ui {

namespace {

using shell::ui::PlaceTwips;

constexpr unsigned TitleBarText = 0x80000009u; // the value boxes' background

// The four scroll bars: which frame, the places of the name, the value box and the bar, the
// range (negated, so that the up arrow raises the value) and the design value.
struct ScrollRow {
    const char* name;
    // The number inside Label5(...), which is not the row's own index: the chips row has 3 and the
    // colours row 2.
    int nameIndex;
    double nameLeft, nameTop, nameWidth;
    double boxLeft, boxTop;
    double barLeft, barTop;
    // Kept in the player's positive numbers; createControls negates it and swaps its ends for the
    // bar.
    ParameterRange range;
    int design;
};

// The position in this table is the index i of scrollBar(i) and valueBox(i), and parameters, load
// and reset count on the same order: rows, columns, chips, colours. The colours must stay at 3,
// which scrollChanged tests for. The places are twips inside the row's frame.
const ScrollRow Rows[4] = {
    {"Rows:", 0, 120, 270, 585, 1080, 270, 1530, 210, RowsRange, 20},
    {"Columns:", 1, 120, 570, 825, 1080, 570, 1530, 540, ColsRange, 20},
    {"Quantity:", 3, 90, 270, 915, 1080, 270, 1530, 240, ChipsRange, 5},
    {"Quantity:", 2, 60, 270, 915, 1110, 270, 1560, 210, ColorsRange, 6},
};

QFont LabelFont()
{
    return shell::ui::WidgetFont(QStringLiteral("Courier New"), 8.25, true);
}

// The frames' colours are their captions' alone: what stands in a frame keeps the usual text and
// border colour, greyed when disabled, instead of taking the caption's.
void KeepOwnTextColour(QWidget* widget)
{
    // By now the widget's own palette has inherited the caption colour from its frame, so the
    // usual colour has to come from the application's palette.
    const QPalette usual = QApplication::palette(widget);
    QPalette look = widget->palette();
    // The groups are set one by one because their colours differ; one colour for the whole role
    // would lose the grey of a disabled caption.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        look.setColor(group, QPalette::WindowText, usual.color(group, QPalette::WindowText));
    widget->setPalette(look);
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setFont(LabelFont());
    KeepOwnTextColour(label);
    return label;
}

} // namespace

// The targets are held by reference and handed on to the colour dialog, so both windows work on
// the same object, which must stay alive as long as swatches can be clicked.
OptionsDialog::OptionsDialog(EditTargets& targets, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , targets_(targets)
{
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(QStringLiteral("Options"));
    setFixedSize(shell::ui::Px(1995), shell::ui::Px(4800));
    createControls();
}

OptionsDialog::~OptionsDialog() = default;

// Defined here because turning the QPointer into a plain pointer needs the full ColorDialog type,
// which the header only declares. The result is null before the first swatch click and after the
// colour dialog has been destroyed.
ColorDialog* OptionsDialog::colorDialog() const
{
    return colorDialog_;
}

// Children made in the frame inherit this palette, caption colour included, which is why they go
// through KeepOwnTextColour.
QGroupBox* OptionsDialog::makeFrame(const char* name, const QString& caption, unsigned captionColor,
                                    double left, double top, double width, double height)
{
    auto* frame = new QGroupBox(caption, this);
    frame->setObjectName(QLatin1String(name));
    frame->setFont(shell::ui::WidgetFont(QStringLiteral("Arial"), 9.75, true, true));
    QPalette look = frame->palette();
    look.setColor(QPalette::WindowText, shell::ui::ColorValue(captionColor));
    frame->setPalette(look);
    PlaceTwips(frame, left, top, width, height);
    return frame;
}

void OptionsDialog::createControls()
{
    QGroupBox* size = makeFrame("Frame3", QStringLiteral("Size"), 0x008000, 60, 60, 1875, 975);
    QGroupBox* chips = makeFrame("Frame1", QStringLiteral("Checkers"), 0xC00000, 60, 1020, 1875, 1215);
    QGroupBox* deck = makeFrame("Frame6", QStringLiteral("Deck Colors"), 0x0000C0, 60, 2220, 1875, 2175);
    // The frame for each entry of Rows: rows and columns share the first one.
    QGroupBox* frames[4] = {size, size, chips, deck};

    for (int i = 0; i < 4; ++i) {
        const ScrollRow& row = Rows[i];
        QWidget* frame = frames[i];
        QLabel* name =
            MakeLabel(frame, QStringLiteral("Label5(%1)").arg(row.nameIndex), QLatin1String(row.name));
        PlaceTwips(name, row.nameLeft, row.nameTop, row.nameWidth, 255);

        QLabel* box = MakeLabel(frame, QStringLiteral("Label6(%1)").arg(i), QString::number(row.design));
        box->setAlignment(Qt::AlignCenter);
        box->setFrameStyle(QFrame::Box | QFrame::Plain);
        QPalette look = box->palette();
        look.setColor(QPalette::Window, shell::ui::ColorValue(TitleBarText));
        box->setPalette(look);
        // A label does not paint its Window colour by itself; without this the box colour set
        // above would not show.
        box->setAutoFillBackground(true);
        PlaceTwips(box, row.boxLeft, row.boxTop, 405, 255);
        label6_[static_cast<std::size_t>(i)] = box;

        auto* bar = new QScrollBar(Qt::Vertical, frame);
        KeepOwnTextColour(bar);
        bar->setObjectName(QStringLiteral("VScroll1(%1)").arg(i));
        // A vertical bar has its minimum at the top, so with negated values the up arrow counts
        // upwards: from 20 the bar goes from -20 to -21, and the box shows 21.
        bar->setRange(-row.range.maximum, -row.range.minimum);
        bar->setValue(-row.design);
        bar->setSingleStep(1);
        bar->setPageStep(1);
        PlaceTwips(bar, row.barLeft, row.barTop, 225, 315);
        // Connected after setValue on purpose: for the colours bar the handler reaches for the
        // deck swatches, which are not made until further down.
        connect(bar, &QScrollBar::valueChanged, this, [this, i] { scrollChanged(i); });
        vScroll1_[static_cast<std::size_t>(i)] = bar;
    }

    const QString chipNames[2] = {QStringLiteral("BackColor:"), QStringLiteral("ForeColor:")};
    const double chipWidths[2] = {1065, 1035};
    const ColorStore defaults = DefaultColors();
    for (int k = 0; k < 2; ++k) {
        QLabel* name = MakeLabel(chips, QStringLiteral("Label3(%1)").arg(k), chipNames[k]);
        PlaceTwips(name, 90, 630 + 270 * k, chipWidths[k], 225);
        auto* swatch = new SwatchLabel(QStringLiteral("Label4(%1)").arg(k), chips);
        KeepOwnTextColour(swatch);
        // Counts on the chip number's colour following the chip fill's directly in the store; load
        // and reset do the same.
        swatch->setColor(defaults[static_cast<std::size_t>(ChipFillItem + k)]);
        PlaceTwips(swatch, 1140, 600 + 270 * k, 315, 225);
        connect(swatch, &SwatchLabel::clicked, this, [this, k] { clickChipSwatch(k); });
        label4_[static_cast<std::size_t>(k)] = swatch;
    }

    for (int k = 0; k < 10; ++k) {
        // Two columns of five: k = 7 gives column 1 and place 2, so caption #8 stands at 990, 1260
        // and its swatch at 1350, 1230.
        const int column = k / 5;
        const int place = k % 5;
        QLabel* caption =
            MakeLabel(deck, QStringLiteral("Label2(%1)").arg(k), QStringLiteral("#%1").arg(k + 1));
        if (column == 1)
            caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        PlaceTwips(caption, 150 + 840 * column, 660 + 300 * place, 345, 225);
        label2_[static_cast<std::size_t>(k)] = caption;
        auto* swatch = new SwatchLabel(QStringLiteral("Label1(%1)").arg(k), deck);
        KeepOwnTextColour(swatch);
        // Deck swatch k shows store item k + 1, so swatch 0 is item 1.
        swatch->setColor(defaults[static_cast<std::size_t>(k + 1)]);
        PlaceTwips(swatch, 510 + 840 * column, 630 + 300 * place, 315, 285);
        connect(swatch, &SwatchLabel::clicked, this, [this, k] { clickDeckSwatch(k); });
        label1_[static_cast<std::size_t>(k)] = swatch;
    }
    // The bars have sent no signal yet, so the state for the design value is set by hand.
    enableDeckSwatches(Rows[3].design);

    reset_ = new QPushButton(QStringLiteral("Reset"), this);
    reset_->setObjectName(QStringLiteral("Command1"));
    PlaceTwips(reset_, 210, 4440, 795, 315);
    connect(reset_, &QPushButton::clicked, this, &OptionsDialog::reset);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("Command2"));
    PlaceTwips(ok_, 1080, 4440, 765, 315);
    // OK is passed straight on; the values must still be here when the receiver reads them.
    connect(ok_, &QPushButton::clicked, this, &OptionsDialog::okClicked);
}

void OptionsDialog::load(const Parms& parms, QPoint topLeft)
{
    // Rows, Cols, Chips, Colors: the file's order is the scroll bars' order.
    const int values[4] = {parms.params.Rows, parms.params.Cols, parms.params.Chips, parms.params.Colors};
    // A number outside a bar's range is pulled to the nearest end by the bar, so a settings file
    // cannot bring in a larger board than the range allows.
    for (int i = 0; i < 4; ++i)
        scrollBar(i)->setValue(-values[i]);
    for (int k = 0; k < 10; ++k)
        setDeckColor(k, parms.colors[static_cast<std::size_t>(k + 1)]);
    for (int k = 0; k < 2; ++k)
        setChipColor(k, parms.colors[static_cast<std::size_t>(ChipFillItem + k)]);
    // A bar that already holds the value sends no signal, so the swatches are set here too; the
    // box text is current either way.
    enableDeckSwatches(valueBox(3)->text().toInt());
    // Placed before it is shown, so that the place is that of its frame, as the main window's is.
    shell::ui::PlaceWindow(this, topLeft);
    show();
    raise();
    activateWindow();
}

// Undoes the negation: a bar at -20 gives 20. The results lie within the ranges because the bars
// cannot leave them.
GameParameters OptionsDialog::parameters() const
{
    GameParameters p;
    p.Rows = -scrollBar(0)->value();
    p.Cols = -scrollBar(1)->value();
    p.Chips = -scrollBar(2)->value();
    p.Colors = -scrollBar(3)->value();
    return p;
}

std::int32_t OptionsDialog::deckColor(int k) const
{
    return deckSwatch(k)->color();
}

std::int32_t OptionsDialog::chipColor(int k) const
{
    return chipSwatch(k)->color();
}

void OptionsDialog::setDeckColor(int k, std::int32_t value)
{
    deckSwatch(k)->setColor(value);
}

void OptionsDialog::setChipColor(int k, std::int32_t value)
{
    chipSwatch(k)->setColor(value);
}

void OptionsDialog::scrollChanged(int i)
{
    valueBox(i)->setText(QString::number(-scrollBar(i)->value()));
    // The colours bar. Its box has just been rewritten, so the count read back is the new one.
    if (i == 3)
        enableDeckSwatches(valueBox(3)->text().toInt());
}

// A disabled swatch keeps its colour, and the main window still takes all ten deck colours at OK.
void OptionsDialog::enableDeckSwatches(int count)
{
    for (int k = 0; k < 10; ++k) {
        const bool enabled = DeckSwatchEnabled(k, count);
        deckCaption(k)->setEnabled(enabled);
        deckSwatch(k)->setEnabled(enabled);
    }
}

// Redraws the twelve swatches from borders_, so callers need not know which ones their change
// touched.
void OptionsDialog::showBorders()
{
    for (int k = 0; k < 10; ++k)
        deckSwatch(k)->setBorder(borders_.deckBorder(k));
    for (int k = 0; k < 2; ++k)
        chipSwatch(k)->setBorder(borders_.chipBorder(k));
}

void OptionsDialog::restoreBorders(int deck, int chip)
{
    borders_.restoreDeck(deck);
    borders_.restoreChip(chip);
    showBorders();
}

void OptionsDialog::clickDeckSwatch(int k)
{
    // This is a public method, so a direct call on a disabled swatch is turned away here too.
    if (!deckSwatch(k)->isEnabled())
        return;
    // The target is recorded before the colour dialog opens, since its answer is matched against
    // it.
    borders_.clickDeck(k, targets_);
    showBorders();
    openColorDialog();
}

void OptionsDialog::clickChipSwatch(int k)
{
    borders_.clickChip(k, targets_);
    showBorders();
    openColorDialog();
}

void OptionsDialog::openColorDialog()
{
    // Already open: it stays as it is, and its OK now edits the new target.
    if (colorDialog_)
        return;
    colorDialog_ = new ColorDialog(targets_, this);
    // The target is read when the colour arrives, not when the dialog opens: click #3, then #5,
    // and the colour goes to #5. An index below 0 means no target of that kind; with neither set,
    // the colour is dropped.
    connect(colorDialog_, &ColorDialog::colorChosen, this, [this](std::int32_t color) {
        if (targets_.DeckSwatch >= 0) {
            setDeckColor(targets_.DeckSwatch, color);
            restoreBorders(targets_.DeckSwatch, -1);
        } else if (targets_.ChipSwatch >= 0) {
            setChipColor(targets_.ChipSwatch, color);
            restoreBorders(-1, targets_.ChipSwatch);
        }
        raise();
        activateWindow();
    });
    colorDialog_->load();
}

// Changes just this dialog; the game and the settings file keep their values until OK. The boxes
// and enabled swatches follow through the bars' signals.
void OptionsDialog::reset()
{
    const Parms defaults = DefaultParms();
    for (int k = 0; k < 10; ++k)
        setDeckColor(k, defaults.colors[static_cast<std::size_t>(k + 1)]);
    for (int k = 0; k < 2; ++k)
        setChipColor(k, defaults.colors[static_cast<std::size_t>(ChipFillItem + k)]);
    const int values[4] = {defaults.params.Rows, defaults.params.Cols, defaults.params.Chips,
                           defaults.params.Colors};
    for (int i = 0; i < 4; ++i)
        scrollBar(i)->setValue(-values[i]);
}

void OptionsDialog::closeEvent(QCloseEvent* event)
{
    // The close box: the command that waits unloads the dialog.
    event->ignore();
    // The receiver in the main window removes the dialog with deleteLater, so the object still
    // exists when this handler returns.
    emit cancelled();
}

} // namespace chipchain::ui
