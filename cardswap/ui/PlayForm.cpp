#include "cardswap/ui/PlayForm.h"

#include "cardswap/model/TableCommands.h"
#include "cardswap/ui/CardItem.h"
#include "cardswap/ui/SuitPanel.h"
#include "shell/ui/Files.h"
#include "shell/ui/GameOverPanel.h"
#include "shell/ui/LocalTime.h"
#include "shell/ui/Twips.h"
#include "shell/ui/sound/MciSound.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QTimer>
#include <exception>

namespace cardswap::ui {

namespace {

// Without a default label the compiler can warn when Pointer gains a value that is not handled
// here; such a value would meanwhile get the arrow. SizeNWSE is the "\" diagonal, Qt's FDiag, and
// SizeNESW the "/" one, BDiag.
Qt::CursorShape CursorOf(Pointer pointer)
{
    switch (pointer) {
    case Pointer::Cross:
        return Qt::CrossCursor;
    case Pointer::NoDrop:
        return Qt::ForbiddenCursor;
    case Pointer::SizeWE:
        return Qt::SizeHorCursor;
    case Pointer::SizeNS:
        return Qt::SizeVerCursor;
    case Pointer::SizeNWSE:
        return Qt::SizeFDiagCursor;
    case Pointer::SizeNESW:
        return Qt::SizeBDiagCursor;
    case Pointer::Default:
        break;
    }
    return Qt::ArrowCursor;
}

// A child widget paints its Window colour only with autoFillBackground on; the palette alone would
// leave the parent showing through.
void Paint(QWidget* widget, unsigned colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, shell::ui::ColorValue(colour));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// Above every card, whatever the deal's stacking order reached.
constexpr double ZoomZ = 1e6;

} // namespace

PlayForm::PlayForm(Edition edition, const TableServices& services, QWidget* parent)
    : QWidget(parent)
    , edition_(edition)
    , look_(LookOf(edition))
    , services_(services)
{
    using namespace shell::ui;
    setObjectName(look_.playName);
    Paint(this, look_.playBack);

    if (services_.pacer) {
        pacer_ = services_.pacer;
    } else {
        ownPacer_ = std::make_unique<RealPacer>();
        pacer_ = ownPacer_.get();
    }
    shell::RandomSource* random = services_.random;
    if (!random) {
        ownRandom_ = std::make_unique<shell::SeededRandom>();
        random = ownRandom_.get();
    }
    table_ = std::make_unique<CardTable>(edition, *random);
    if (!services_.sound)
        sound_ = new MciSound(this);

    frame1_ = new QFrame(this);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    frame1_->setFrameShape(QFrame::NoFrame);
    Paint(frame1_, look_.tableBack);

    scene_ = new QGraphicsScene(this);
    // A hundred cards that all move at every resize: a search index would cost more than it saves.
    scene_->setItemIndexMethod(QGraphicsScene::NoIndex);
    view_ = new QGraphicsView(scene_, frame1_);
    view_->setObjectName(QStringLiteral("Table"));
    view_->setFrameShape(QFrame::NoFrame);
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    view_->setTransform(QTransform::fromScale(1 / TwipsPerPixel, 1 / TwipsPerPixel));
    view_->setBackgroundBrush(ColorValue(look_.tableBack));
    view_->setFocusPolicy(Qt::NoFocus);
    // One rectangle per repaint: clipped to a region of several, as when cards go down one by one,
    // the faces are blended through Qt's span filler, which starts a pool of threads that each
    // keep a memory pool of their own for the rest of the run.
    view_->setViewportUpdateMode(QGraphicsView::BoundingRectViewportUpdate);

    if (look_.hasZoom) {
        zoom_ = new CardItem(QStringLiteral("Image3"), 0, faces_);
        zoom_->setZValue(ZoomZ);
        zoom_->setPlace(look_.zoom.left, look_.zoom.top, look_.zoom.width, look_.zoom.height);
        zoom_->hide();
        scene_->addItem(zoom_);
        connect(zoom_, &CardItem::clicked, this, [this] { clickZoom(); });
        // Over the zoom picture the hints rest; the point is kept so that no replay counts as a move.
        connect(zoom_, &CardItem::mouseMoved, this,
                [this](int, QPointF, QPoint screenAt) { lastPointer_ = screenAt; });
    }

    if (look_.hasSuitPanel) {
        suitPanel_ = new SuitPanel(frame1_);
        PlaceTwips(suitPanel_, look_.suitPanel.left, look_.suitPanel.top, look_.suitPanel.width,
                   look_.suitPanel.height);
    }

    gameOver_ = new GameOverPanel(GameOverPanelConfigFor(look_.program), frame1_);
    PlaceTwips(gameOver_, look_.gameOver.left, look_.gameOver.top, look_.gameOver.width,
               look_.gameOver.height);

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(1000);
    connect(timer1_, &QTimer::timeout, this, &PlayForm::clockTick);

    const TwipPlace& f = look_.frame1;
    PlaceTwips(frame1_, f.left, f.top, f.width, f.height);
    tableWidth_ = f.width;
    tableHeight_ = f.height;
    scene_->setSceneRect(0, 0, f.width, f.height);
    view_->setGeometry(frame1_->rect());
}

PlayForm::~PlayForm() = default;

// The seeding in load, the deal and the clock ticks all take their time from here, so one supplied
// clock governs them together.
shell::DateTime PlayForm::now() const
{
    return services_.now ? services_.now() : shell::ui::LocalNow();
}

void PlayForm::load()
{
    // Only the form's own generator is seeded; a source handed in keeps the sequence its owner
    // gave it. Two loads within the same second of the day start from the same seed.
    if (ownRandom_)
        ownRandom_->seed(static_cast<std::uint32_t>(now().secondsSinceMidnight()));
    LoadPlayForm(*table_);
    timer1_->start();
}

void PlayForm::unload()
{
    timer1_->stop();
    send(SoundCloseCommand);
}

void PlayForm::closeEvent(QCloseEvent* event)
{
    // It goes with the main window, never on its own.
    event->ignore();
}

// Unticking puts the picture away at once. Ticking shows nothing yet: the next mouse move over a
// card passes the flag to the table, whose hints decide.
void PlayForm::setZoomTicked(bool ticked)
{
    zoomTicked_ = ticked;
    if (!ticked && zoom_)
        zoom_->hide();
}

// The view is fitted last, since it copies the rectangle that the frame has only just been given.
void PlayForm::setTableSize(double width, double height)
{
    tableWidth_ = width;
    tableHeight_ = height;
    const double left = look_.frameToOrigin ? 0 : look_.frame1.left;
    const double top = look_.frameToOrigin ? 0 : look_.frame1.top;
    shell::ui::PlaceTwips(frame1_, left, top, width, height);
    scene_->setSceneRect(0, 0, width, height);
    view_->setGeometry(frame1_->rect());
}

// Unites the rectangles of the loaded, visible cards in twips, then converts once. Rounding goes
// outward, so that no card is cut: a span from 6.7 to 20.2 pixels becomes 6 to 21. The frame's
// position is added at the end, because card places count from the frame and the result from the
// form.
QRect PlayForm::cardsReach() const
{
    QRectF twips;
    for (int n = 1; n <= MaxCards; ++n) {
        const CardImage& image = table_->state.Image1[static_cast<std::size_t>(n)];
        if (image.loaded && image.visible)
            twips |= QRectF(image.left, image.top, image.width, image.height);
    }
    if (twips.isEmpty())
        return {};
    const QRectF pixels(twips.topLeft() / shell::ui::TwipsPerPixel, twips.size() / shell::ui::TwipsPerPixel);
    return pixels.toAlignedRect().translated(frame1_->pos());
}

// The form passes itself as the window, so cards can appear, sound and pause one by one while
// LoadCards is still running.
void PlayForm::deal(bool secondDesign, double screenWidth)
{
    // The clock stands still while the cards go down and starts anew with the game.
    timer1_->stop();
    table_->LoadCards(*this, DealGeometry{tableWidth_, tableHeight_, screenWidth}, secondDesign, now());
    table_->CardInRow1();
    // Gathered only after the deal, when the images hold their final pictures. A picture on two
    // cards is listed twice.
    std::vector<int> pictures;
    for (const CardImage& image : table_->state.Image1)
        if (image.loaded && image.picture > 0)
            pictures.push_back(image.picture);
    faces_.setTablePictures(std::move(pictures));
    // The clock resumes only if the table says that a game is running; otherwise the timer stays
    // stopped after the deal.
    if (table_->state.clockRunning)
        timer1_->start();
}

void PlayForm::clockTick()
{
    // The pauses of a running command take no events in the game's own terms, so neither does its clock.
    if (pacer_->busy())
        return;
    // The table is ticked even while its clock is hidden; only the caption signal is held back, so
    // the time is right when it shows again.
    table_->ClockTick(now());
    if (!table_->state.ClockHidden)
        emit timeCaptionChanged(shell::ui::FromLatin1(table_->TimeCaption()));
}

// Busy lasts for the try block and is given up on an exception too, so listeners to commandEnded
// run after this click has released the pacer. The exception ends here because Qt does not support
// throwing through its event delivery. commandEnded is emitted either way, so whoever waits for it
// is not left hanging.
void PlayForm::clickCard(int n)
{
    try {
        shell::ui::Pacer::Busy busy(*pacer_);
        table_->Click(*this, n, order_);
    } catch (const std::exception& error) {
        qWarning("card click: %s", error.what());
    }
    emit commandEnded();
}

void PlayForm::clickZoom()
{
    if (!zoom_)
        return;
    // Put away before the table acts, so the picture does not cover the cards while the command
    // pauses.
    zoom_->hide();
    try {
        shell::ui::Pacer::Busy busy(*pacer_);
        table_->ZoomClick(*this, order_);
    } catch (const std::exception& error) {
        qWarning("zoom click: %s", error.what());
    }
    emit commandEnded();
}

// The busy test comes before lastPointer_ is recorded, so a point reached over a card during a
// command still counts as new afterwards. lastPointer_ starts empty and equals no point, so the
// first move is handled.
void PlayForm::mouseOverCard(int n, QPointF at, QPoint screenAt)
{
    if (pacer_->busy())
        return;
    // Only the player's own moves: the view also replays the last one when the table changes under
    // a resting mouse, which would bring back a zoom picture that a click has just put away.
    if (screenAt == lastPointer_)
        return;
    lastPointer_ = screenAt;
    const HoverHints hints = table_->MouseOver(n, at.x(), at.y(), zoomTicked_);
    const QCursor cursor(CursorOf(hints.pointer));
    if (CardItem* item = card(n)) {
        item->setCursor(cursor);
        // An empty tooltip means no change: the item keeps the text it had.
        if (!hints.tooltip.empty())
            item->setToolTip(shell::ui::FromLatin1(hints.tooltip));
    }
    if (suitPanel_ && hints.suitPanelShown) {
        suitPanel_->setCounts(hints.suitCounts);
        shell::ui::PlaceTwips(suitPanel_, hints.suitPanelLeft, hints.suitPanelTop, look_.suitPanel.width,
                              look_.suitPanel.height);
        suitPanel_->show();
    } else if (suitPanel_) {
        suitPanel_->hide();
    }
    // There is no else branch: hints without a zoom picture leave the last one standing. It goes
    // through a click on it, unticking the menu item or unloading the images.
    if (zoom_ && hints.zoomShown) {
        zoom_->setPlace(hints.zoomLeft, hints.zoomTop, hints.zoomWidth, hints.zoomHeight);
        zoom_->setPicture(hints.zoomPicture);
        zoom_->setCursor(cursor);
        zoom_->show();
    }
}

// Items are made on first use and kept for later deals. item is a reference to the array slot, so
// the assignment also stores the pointer. The index is not checked here; imageChanged has already
// limited n to 1 through MaxCards.
CardItem* PlayForm::ensureCard(int n)
{
    CardItem*& item = cards_[static_cast<std::size_t>(n)];
    if (!item) {
        item = new CardItem(QStringLiteral("Image1(%1)").arg(n), n, faces_);
        item->hide();
        scene_->addItem(item);
        connect(item, &CardItem::clicked, this, &PlayForm::clickCard);
        connect(item, &CardItem::mouseMoved, this, &PlayForm::mouseOverCard);
    }
    return item;
}

void PlayForm::imageChanged(int n)
{
    // Image1(0) is only the template that holds the card size; nothing of it is shown.
    if (n < 1 || n > MaxCards)
        return;
    const CardImage& image = table_->state.Image1[static_cast<std::size_t>(n)];
    if (!image.loaded) {
        // An image that is not loaded gets no new item; only an existing one is hidden.
        if (CardItem* item = card(n))
            item->hide();
        return;
    }
    CardItem* item = ensureCard(n);
    item->setPlace(image.left, image.top, image.width, image.height);
    item->setPicture(image.picture);
    item->setBorder(image.selected);
    item->setZValue(image.z);
    // Visibility comes last, so a card first appears with its place, picture and border already
    // set.
    item->setVisible(image.visible);
}

void PlayForm::imagesUnloaded()
{
    for (CardItem* item : cards_)
        if (item)
            item->hide();
    // The hints showed cards of the game that goes; the next game's come with the mouse.
    if (zoom_)
        zoom_->hide();
    if (suitPanel_)
        suitPanel_->hide();
    // "Game Over!" belongs to the game that goes, not over the next one.
    if (gameOver_->isVisible())
        gameOver_->pressOk();
}

void PlayForm::scoreChanged()
{
    emit scoreCaptionChanged(shell::ui::FromLatin1(table_->ScoreCaption()));
}

void PlayForm::showGameOver(const std::string& scoreLine, const std::string& timeLine)
{
    gameOver_->showResult({shell::ui::FromLatin1(scoreLine), shell::ui::FromLatin1(timeLine)});
    // The panel shares its parent with the view and the suit panel; raising it puts it above both.
    gameOver_->raise();
}

void PlayForm::send(std::string_view command)
{
    if (services_.sound)
        services_.sound(std::string(command));
    else
        sound_->send(std::string(command));
}

void PlayForm::SoundMaintenance()
{
    // Closing first makes the call repeatable: a device left open by an earlier call is released
    // before it is opened again.
    send(SoundCloseCommand);
    send(SoundOpenCommand(shell::ui::ToLatin1(shell::ui::AppDir())));
}

// The sound starts first and the pause spaces the calls out: at 0.058 seconds each, 100 calls add
// up to 5.8 seconds of pausing.
void PlayForm::Distribution()
{
    send(SoundPlayCommand);
    pacer_->pause(0.058);
}

void PlayForm::RemCard()
{
    send(SoundPlayCommand);
    pacer_->pause(0.058);
}

void PlayForm::pause(double seconds)
{
    pacer_->pause(seconds);
}

} // namespace cardswap::ui
