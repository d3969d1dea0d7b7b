/*
 * Builds the main window and runs the play as round trips: a menu, click or timer event calls a
 * method of game_, and showGame() then copies the game's texts, timer flags and result count to
 * the widgets. New Game runs from newOrOpen() through startGame() to dealBoard() in one go. Open
 * Game stops halfway at a panel of StoreCommands, whose signals resume it in dealOpenedGame() or
 * openCancelled(). The constructor builds the widgets and connections; start() has to follow to
 * size, show and centre the window.
 */
#include "numberline/ui/NumberLineWindow.h"

#include "numberline/ui/BoardView.h"
#include "numberline/ui/StoreCommands.h"
#include "numberline/ui/StripLabel.h"
#include "shell/model/GameId.h"
#include "shell/model/Text.h"
#include "shell/ui/Files.h"
#include "shell/ui/GameOverPanel.h"
#include "shell/ui/HelpFile.h"
#include "shell/ui/HelpWindows.h"
#include "shell/ui/LocalTime.h"
#include "shell/ui/ScreenFit.h"
#include "shell/ui/Twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

namespace numberline::ui {

namespace {

using shell::ui::FromLatin1;
using shell::ui::PlaceTwips;

// Red is in the low byte and blue in the high one, so 0x008080 is red 0x80 and green 0x80 without
// blue.
constexpr unsigned WindowBack = 0x008080; // (128, 128, 0)
constexpr unsigned FrameBack = 0x005050;  // (80, 80, 0)
constexpr unsigned ClockText = 0x80FF80;  // (128, 255, 128)
constexpr unsigned HighlightText = 0x8000000E;
constexpr unsigned StripText = 0xFFFFFF;

// Score and steps labels 0 to 5: back and text.
constexpr std::array<std::array<unsigned, 2>, 6> StripColours{{{0x808080, HighlightText},
                                                               {0x0000FF, 0xFFFF00},
                                                               {0x00FFFF, 0x800080},
                                                               {0x008000, HighlightText},
                                                               {0xFFFF00, 0x0000FF},
                                                               {0x800080, 0x00FFFF}}};

constexpr double ScoreTop = 6000, ScoreHeight = 315;
constexpr double StepsTop = 6360, StepsHeight = 285;
constexpr double StripWidth = 4545;
// The rows add up in twips: the steps strip ends at 6360 + 285 = 6645, level with the clock box
// (6000 + 645), and the minimum row starts 45 below that.
constexpr double MinTop = 6690;

// Names one member of a control array: "Label2" with 3 gives "Label2(3)".
QString Indexed(const char* name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

} // namespace

NumberLineWindow::NumberLineWindow(Variant variant, const NumberLineServices& services, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint)
    , variant_(variant)
    , look_(LookOf(variant))
    , services_(services)
    , game_(variant)
{
    setObjectName(QStringLiteral("frmRuvelle"));
    // File names are appended to the folder without a separator, so a folder given in the services
    // has to end in one.
    folder_ = services_.folder.isEmpty() ? shell::ui::AppDir() : services_.folder;
    // ownRandom_ exists exactly when the services bring no random source; startGame() relies on
    // that when it dereferences it.
    if (!services_.random)
        ownRandom_ = std::make_unique<shell::SeededRandom>();
    // The order counts from here on: buildStore() uses frame3_ and fit_ from buildClient(), and
    // connectCommands() connects the menu actions, board_, both timers and help_, which must all
    // exist by then.
    menus_ = BuildMenus(menuBar());
    buildClient();
    buildStore();
    help_ = new shell::ui::HelpWindows(ProgramOf(variant_), this, nullptr, nullptr, this);
    help_->setFolder(folder_);
    connectCommands();
}

NumberLineWindow::~NumberLineWindow() = default;

// The one clock for clicks, ticks, deals and default identifiers, so a clock put into the services
// governs them all.
shell::DateTime NumberLineWindow::now() const
{
    return services_.now ? services_.now() : shell::ui::LocalNow();
}

void NumberLineWindow::buildClient()
{
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("Client"));
    PaintColours(client, WindowBack, StripText);
    fit_ = new shell::ui::ScreenFitClient(this, client);

    frame3_ = new QFrame(client);
    frame3_->setObjectName(QStringLiteral("Frame3"));
    frame3_->setFrameShape(QFrame::NoFrame);
    PlaceTwips(frame3_, 30, 30, 6045, 5955);
    PaintColours(frame3_, FrameBack, StripText);
    board_ = new BoardView(QSizeF(6045, 5955), frame3_);
    board_->setBackgroundBrush(shell::ui::ColorValue(FrameBack));
    board_->setGeometry(frame3_->rect());
    if (variant_ == Variant::Sorvane) {
        // The outside control has no part in the game: a hidden place on the frame is all it is.
        ucSorvane1_ = new QWidget(frame3_);
        ucSorvane1_->setObjectName(QStringLiteral("ucSorvane1"));
        PlaceTwips(ucSorvane1_, 120, 3225, 510, 435);
    }
    // Nothing on the board takes a click before the first build.
    frame3_->setEnabled(false);

    timer1_ = new QTimer(frame3_);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    // The timers get only their intervals here. showGame() starts them once the game's flags ask
    // for it.
    timer1_->setInterval(500);
    timer2_ = new QTimer(this);
    timer2_->setObjectName(QStringLiteral("Timer2"));
    timer2_->setInterval(look_.clockInterval);

    buildStrips(client);

    // Created after the board frame and the strips, because Qt stacks a later child above its
    // earlier siblings and the panel has to lie over the board.
    gameOver_ = new shell::ui::GameOverPanel(shell::ui::GameOverPanelConfigFor(ProgramOf(variant_)), client);
    PlaceTwips(gameOver_, look_.gameOver.left, look_.gameOver.top, look_.gameOver.width,
               look_.gameOver.height);
}

// Builds the score and steps strips in one loop, then the hidden minimum row and the clock box.
// The three rows share the columns of look_, so label k lines up in each of them.
void NumberLineWindow::buildStrips(QWidget* client)
{
    const bool free = variant_ == Variant::FreeSorvane;
    // The references let the loop fill picture1_, label2_ and their counterparts directly,
    // although the table itself is const.
    struct Strip {
        QWidget*& picture;
        const char* name;
        double top, height;
        const char* caption;
        std::array<StripLabel*, 6>& labels;
        const char* labelName;
    };
    const std::array<Strip, 2> strips{
        {{picture1_, "Picture1", ScoreTop, ScoreHeight, "Score:", label2_, "Label2"},
         {picture2_, "Picture2", StepsTop, StepsHeight, "Steps:", label4_, "Label4"}}};
    for (std::size_t s = 0; s < strips.size(); ++s) {
        const Strip& strip = strips[s];
        auto* picture = new QWidget(client);
        picture->setObjectName(QLatin1String(strip.name));
        PaintColours(picture, 0x8000000F, StripText);
        PlaceTwips(picture, 0, strip.top, StripWidth, strip.height);
        auto* caption = new QLabel(QLatin1String(strip.caption), picture);
        caption->setObjectName(Indexed("Label3", static_cast<int>(s)));
        caption->setFont(shell::ui::WidgetFont(QStringLiteral("Arial"), 8, true));
        PaintColours(caption, FrameBack, StripText);
        PlaceTwips(caption, 30, 0, 585, strip.height);
        for (int k = 0; k <= 5; ++k) {
            const auto at = static_cast<std::size_t>(k);
            // The free variant has no filter for FreeColor: its label is white on white and takes
            // no clicks.
            const bool unused = free && k == FreeColor;
            const auto& colours = StripColours[at];
            auto* label = new StripLabel(Indexed(strip.labelName, k), unused ? 0xFFFFFF : colours[0],
                                         unused ? 0xFFFFFF : colours[1], picture);
            PlaceTwips(label, look_.columns[at].left, 0, look_.columns[at].width, strip.height);
            label->setEnabled(!unused);
            // k is captured by value, since the loop variable is gone by the time a label is
            // clicked.
            connect(label, &StripLabel::clicked, this, [this, k] {
                game_.FilterClick(k);
                showGame();
            });
            strip.labels[at] = label;
        }
        // Off until dealBoard() turns the strips on: before a deal there are no circles to filter.
        picture->setEnabled(false);
        strip.picture = picture;
    }

    // The minimum, computed for every board, has its row below the window's client area.
    auto* minCaption = new QLabel(QStringLiteral("Min:"), client);
    minCaption->setObjectName(Indexed("Label3", 2));
    PlaceTwips(minCaption, 30, MinTop, 585, ScoreHeight);
    minCaption->hide();
    for (int k = 0; k <= 5; ++k) {
        const auto at = static_cast<std::size_t>(k);
        auto* label = new QLabel(client);
        label->setObjectName(Indexed("Label7", k));
        PlaceTwips(label, look_.columns[at].left, MinTop, look_.columns[at].width, ScoreHeight);
        label->hide();
        // Though hidden, these labels are kept up to date by showGame() like the visible rows.
        label7_[at] = label;
    }

    auto* picture3 = new QWidget(client);
    picture3->setObjectName(QStringLiteral("Picture3"));
    PaintColours(picture3, FrameBack, ClockText);
    PlaceTwips(picture3, look_.clockLeft, 6000, 1515, 645);
    label5_ = new QLabel(look_.clockDesignCaption, picture3);
    label5_->setObjectName(QStringLiteral("Label5"));
    label5_->setAlignment(Qt::AlignCenter);
    label5_->setFont(shell::ui::WidgetFont(QStringLiteral("Arial"), 18, true, true));
    PaintColours(label5_, FrameBack, ClockText);
    label5_->setGeometry(picture3->rect());
}

// Gives the store its view of the window through callbacks, so that it can stop the timers, read
// the board and tell the time without knowing this class.
void NumberLineWindow::buildStore()
{
    StoreHost host;
    host.window = this;
    host.boardFrame = frame3_;
    host.stopTimers = [this] {
        game_.StopTimers();
        showGame();
    };
    // Null means there is no game to save. The pointer leads to the live board, not a copy, so it
    // shows the position at the moment it is read.
    host.board = [this]() -> const Board* { return game_.inPlay ? &game_.board : nullptr; };
    host.now = [this] { return now(); };
    store_ = new StoreCommands(variant_, folder_, host, fit_->widget());
    connect(store_, &StoreCommands::opened, this, &NumberLineWindow::dealOpenedGame);
    connect(store_, &StoreCommands::openCancelled, this, &NumberLineWindow::openCancelled);
}

void NumberLineWindow::connectCommands()
{
    connect(menus_.mnuNew_Open[0], &QAction::triggered, this, [this] { newOrOpen(0); });
    connect(menus_.mnuNew_Open[1], &QAction::triggered, this, [this] { newOrOpen(1); });
    for (QAction* save : menus_.mnuSave)
        connect(save, &QAction::triggered, this, &NumberLineWindow::saveGame);
    connect(menus_.mnuEdit, &QAction::triggered, this, &NumberLineWindow::editGameList);
    connect(menus_.mnuExit, &QAction::triggered, this, &QWidget::close);
    connect(menus_.mnuRules, &QAction::triggered, help_, &shell::ui::HelpWindows::openRules);
    connect(menus_.mnuAbout, &QAction::triggered, help_, &shell::ui::HelpWindows::openAbout);

    connect(board_, &BoardView::frameMouseUp, this, [this](MouseButton button, double x, double y) {
        game_.FrameMouseUp(button, x, y, now());
        showGame();
    });
    connect(board_, &BoardView::labelMouseUp, this, [this](int index, MouseButton button) {
        game_.LabelMouseUp(index, button, now());
        showGame();
    });
    connect(timer1_, &QTimer::timeout, this, &NumberLineWindow::blinkTick);
    connect(timer2_, &QTimer::timeout, this, &NumberLineWindow::clockTick);
}

void NumberLineWindow::start()
{
    if (ucSorvane1_)
        ucSorvane1_->hide();
    setWindowTitle(look_.caption);
    timer2_->stop();
    // The player may size the window; the controls stay where they are.
    const QSize client(shell::ui::Px(look_.clientWidth), shell::ui::Px(look_.clientHeight));
    // The menu bar takes its height out of the window, and that height depends on the width
    // because the bar can wrap, so it is measured for the final width and added.
    fit_->resizeWindow(QSize(client.width(), client.height() + menuBar()->heightForWidth(client.width())));
    show();
    centre();
    store_->readGameCount();
    helpFile_ = new shell::ui::HelpFile(this, folder_ + QStringLiteral("Rules1.hlp"));
    showGame();
}

void NumberLineWindow::centre()
{
    // The frame size is noted before the move: a moveEvent() that the move itself sets off then
    // finds nothing changed and does not centre again.
    centredFrame_ = frameGeometry().size() - size();
    shell::ui::CentreWindow(this, screen()->geometry());
}

// Centres once more when the frame differs from the one last used. If the window was centred with
// a frame of 0 by 0 and the desktop then adds 2 by 30, the next move centres it again and notes 2
// by 30, after which the player's own moves are left alone. The starting value of -1 keeps moves
// before start() out of this.
void NumberLineWindow::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    // The desktop put its frame on after the start-up centred the window without it.
    if (centredFrame_.width() >= 0 && frameGeometry().size() - size() != centredFrame_)
        centre();
}

// A panel still waiting for its answer is raised and the command dropped, before Preamble() or
// anything else can touch the game in play.
void NumberLineWindow::newOrOpen(int index)
{
    if (store_->bringWaitingToFront())
        return;
    game_.Preamble();
    startGame(index);
}

// Clears the old game for both commands, then either hands over to the Open panel (mode 1) or
// deals a shuffled board at once.
void NumberLineWindow::startGame(int mode)
{
    // "Game Over!" belongs to the game that goes, not over the next board.
    if (gameOver_->isVisible())
        gameOver_->pressOk();
    game_.PrepareBoard();
    frame3_->setEnabled(true);
    if (mode == 1) {
        openGame();
        return;
    }
    shell::RandomSource* random = services_.random;
    // Read once, so that the seed and the Game ID come from the same moment.
    const shell::DateTime time = now();
    if (!random) {
        // The seed is the time of day in whole seconds: a game started at 01:00:05 gets 3605, and
        // another started within that second gets the same deal. A random source from the services
        // is used as it stands and not seeded here.
        ownRandom_->seed(static_cast<std::uint32_t>(time.secondsSinceMidnight()));
        random = ownRandom_.get();
    }
    const DealOrder order = ShuffleDealOrder(*random);
    showGameId(shell::DateCode(time));
    dealBoard(order);
}

void NumberLineWindow::openGame()
{
    // The blanked scores and the reset steps show while the Open panel waits; the panel ends in
    // dealOpenedGame() with the chosen record or in openCancelled(). Until a board is dealt the
    // strips take no clicks: a filter would score circles that are not there.
    setStripsEnabled(false);
    showGame();
    store_->open();
}

// Resumes what openGame() began: startGame() has already prepared the board, so only the
// identifier and the deal are left.
void NumberLineWindow::dealOpenedGame(const std::string& gameId, const DealOrder& order)
{
    showGameId(gameId);
    dealBoard(order);
}

// Also reached when the chosen record cannot be read or is damaged, as PrepareBoard() has by then
// cleared the previous game. With inPlay false the store's board callback returns null, so a save
// finds nothing to write.
void NumberLineWindow::openCancelled()
{
    // The cells are gone: neither the board nor a colour filter may score them.
    frame3_->hide();
    game_.inPlay = false;
    setStripsEnabled(false);
    for (QAction* save : menus_.mnuSave)
        save->setEnabled(false);
    showGame();
}

// The common end of New and Open. It undoes whatever an earlier Open or its cancelling switched
// off: the hidden frame, the disabled strips and the Save actions.
void NumberLineWindow::dealBoard(const DealOrder& order)
{
    // StoreCommands::open() hides the frame and leaves it hidden when a record is chosen, so it
    // has to come back here.
    frame3_->show();
    setStripsEnabled(true);
    game_.DealBoard(order);
    // A diagnostic dump that nothing reads: a failed write is no matter for the game.
    shell::ui::WriteFileWithoutSync(folder_ + QStringLiteral("qwe.txt"),
                                    FormatPartnerCounts(game_.PartnerCount));
    for (QAction* save : menus_.mnuSave)
        save->setEnabled(true);
    showGame();
}

void NumberLineWindow::showGameId(const std::string& id)
{
    // Padded to 16 places, the full length of an identifier, so a short one takes up as many
    // characters as a long one.
    menus_.mnuID->setText(FromLatin1("Game ID: " + shell::PadRight(id, 16)));
}

// Enabling a strip enables its labels too, except those disabled on their own account: Qt keeps
// them off, so the unused FreeColor labels stay dead.
void NumberLineWindow::setStripsEnabled(bool enabled)
{
    picture1_->setEnabled(enabled);
    picture2_->setEnabled(enabled);
}

void NumberLineWindow::saveGame()
{
    store_->save();
}

void NumberLineWindow::editGameList()
{
    store_->editList();
}

void NumberLineWindow::blinkTick()
{
    game_.BlinkTick();
    showGame();
}

// Writes the clock's text alone instead of syncing the whole board at each tick. Anything else the
// tick changes in the game shows at the next showGame().
void NumberLineWindow::clockTick()
{
    game_.ClockTick(now());
    label5_->setText(FromLatin1(game_.Label5));
}

// Has to run after each command that changes the game, as the widgets and timers learn of changes
// nowhere else. It may be called at any time, since a repeat with nothing changed alters nothing.
void NumberLineWindow::showGame()
{
    board_->sync(game_);
    for (std::size_t k = 0; k < 6; ++k) {
        label2_[k]->setText(FromLatin1(game_.Label2[k]));
        label4_[k]->setText(FromLatin1(game_.Label4[k]));
        label7_[k]->setText(FromLatin1(game_.Label7[k]));
    }
    label5_->setText(FromLatin1(game_.Label5));
    // Only a difference is acted on: start() on a running QTimer begins its interval anew, so a
    // click in mid-interval would otherwise delay the next tick.
    if (game_.Timer1 != timer1_->isActive())
        game_.Timer1 ? timer1_->start() : timer1_->stop();
    if (game_.Timer2 != timer2_->isActive())
        game_.Timer2 ? timer2_->start() : timer2_->stop();
    // The game counts its endings and the window remembers the last count shown. When the count
    // goes from 0 to 1 the panel appears once, and later calls that still find 1 leave it closed.
    if (game_.gameOverShowings != gameOverShown_) {
        gameOverShown_ = game_.gameOverShowings;
        gameOver_->showResult(
            {FromLatin1(game_.Label8[0]), FromLatin1(game_.Label8[1]), FromLatin1(game_.Label8[2])});
    }
}

void NumberLineWindow::closeEvent(QCloseEvent* event)
{
    // A panel that waits ends: Open as window closed, Save and Edit as cancelled.
    store_->windowClosing();
    // Stopped after the panels have given their answers, so that nothing those answers set off can
    // leave a timer running behind a closed window.
    timer1_->stop();
    timer2_->stop();
    QMainWindow::closeEvent(event);
}

} // namespace numberline::ui
