/*
 * Runs the main game window: it owns the board model and passes mouse input to it, then redraws
 * the view and the status strip from the result. Building goes through buildBoard, whether for a
 * fresh game or for bytes left by setLoadedBoard, with gameLoaded_ choosing between them. Releases
 * come back as a ReleaseResult that starts the clock, ends a replay or shows the end panel.
 * Parameters and colours are kept together and written to Parms.dat on closing.
 */
#include "chipchain/ui/LattrixWindow.h"

#include "chipchain/ui/BoardView.h"
#include "chipchain/ui/OptionsDialog.h"
#include "chipchain/ui/SavedGames.h"
#include "chipchain/ui/StatusStrip.h"
#include "chipchain/ui/SwatchLabel.h"
#include "shell/model/GameId.h"
#include "shell/model/Text.h"
#include "shell/ui/Dialogs.h"
#include "shell/ui/Files.h"
#include "shell/ui/GameOverPanel.h"
#include "shell/ui/HelpWindows.h"
#include "shell/ui/LocalTime.h"
#include "shell/ui/ScreenFit.h"
#include "shell/ui/Twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

namespace chipchain::ui {

namespace {

using shell::ui::ColorValue;
using shell::ui::FromLatin1;
using shell::ui::PlaceTwips;

constexpr unsigned GreyBack = 0x808080;
constexpr double InnerWidth = 7650;
constexpr double InnerHeight = 8220;
constexpr double PanelLeft = 1380;
constexpr double PanelWidth = 5055;
constexpr double PanelHeight = 2655;

// The places of the colour store's swatches Label2(0) to Label2(12).
constexpr double SwatchPlaces[13][2] = {{210, 4530}, {540, 4530}, {870, 4530},  {1200, 4530}, {180, 4995},
                                        {510, 4995}, {840, 4980}, {1200, 4980}, {180, 5400},  {510, 5400},
                                        {870, 5400}, {180, 6000}, {540, 6030}};

// The palette colour alone would not show on a plain child widget; auto fill makes Qt paint it.
void PaintBack(QWidget* widget, std::int32_t color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, ColorValue(static_cast<unsigned>(color)));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace

// The order matters: createControls measures the menu bar, so the menus come first, and
// connectMenus needs help_ to exist.
LattrixWindow::LattrixWindow(const LattrixServices& services, QWidget* parent)
    : QMainWindow(parent)
    , services_(services)
{
    setObjectName(QStringLiteral("frmLattrix"));
    // A fixed single border with a minimise box and no maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // File names are appended to this directly, so a folder passed in must end with its separator.
    folder_ = services_.folder.isEmpty() ? shell::ui::AppDir() : services_.folder;
    random_ = services_.random;
    // Only a generator made here is reseeded by buildBoard. One passed in is used as it comes,
    // which keeps a test's sequence repeatable, and must outlive the window.
    if (!random_) {
        ownRandom_ = std::make_unique<shell::SeededRandom>();
        random_ = ownRandom_.get();
    }
    menus_ = BuildLattrixMenus(menuBar());
    createControls();
    help_ = new shell::ui::HelpWindows(shell::Program::Lattrix, this, nullptr, nullptr, this);
    help_->setFolder(folder_);
    connectMenus();
}

LattrixWindow::~LattrixWindow() = default;

void LattrixWindow::createControls()
{
    surface_ = new QWidget(this);
    surface_->setObjectName(QStringLiteral("frmLattrixSurface"));
    PaintBack(surface_, GreyBack);
    surface_->setFixedSize(shell::ui::Px(InnerWidth), shell::ui::Px(InnerHeight));
    // Without tracking, Qt sends moves only while a button is held, and the event filter would
    // miss plain hovering.
    surface_->setMouseTracking(true);
    surface_->installEventFilter(this);
    fit_ = new shell::ui::ScreenFitClient(this, surface_, shell::ui::ScreenFitClient::Sizing::Fixed);
    // The surface has a fixed size, so the window's height is the surface's plus that of the menu
    // bar at this width.
    fit_->resizeWindow(surface_->size() + QSize(0, menuBar()->heightForWidth(surface_->width())));

    // Made from the bottom up, so that each lies over those made before it.
    list2_ = new QListWidget(surface_);
    list2_->setObjectName(QStringLiteral("List2"));
    PlaceTwips(list2_, 4410, 4830, 2565, 645);

    for (int i = 0; i < 13; ++i) {
        auto* swatch = new SwatchLabel(QStringLiteral("Label2(%1)").arg(i), surface_);
        swatch->setColor(colors_[static_cast<std::size_t>(i)]);
        PlaceTwips(swatch, SwatchPlaces[i][0], SwatchPlaces[i][1], 315, 315);
        swatches_[static_cast<std::size_t>(i)] = swatch;
    }

    strip_ = new StatusStrip(surface_);
    PlaceTwips(strip_, 90, 7530, 7485, 495);

    view_ = new BoardView(surface_);
    // No board exists yet, so the box is placed with a cell size of 0; buildBoard places it again
    // with the real one.
    box_ = BoardBoxPlace(params_, 0);
    view_->place(box_.left, box_.top, box_.width, box_.height);
    connect(view_, &BoardView::pressed, this, &LattrixWindow::boardPressed);
    connect(view_, &BoardView::moved, this, &LattrixWindow::boardMoved);
    connect(view_, &BoardView::released, this, &LattrixWindow::boardReleased);

    // The outside control on the board box is only ever hidden.
    ucLattrix1_ = new QWidget(view_);
    ucLattrix1_->setObjectName(QStringLiteral("ucLattrix1"));

    panel_ =
        new shell::ui::GameOverPanel(shell::ui::GameOverPanelConfigFor(shell::Program::Lattrix), surface_);
    PlaceTwips(panel_, PanelLeft, 2130, PanelWidth, PanelHeight);

    // The builder's button lies outside the visible area; the commands click it.
    command1_ = new QPushButton(surface_);
    command1_->setObjectName(QStringLiteral("Command1"));
    // Its right edge is at -1920 + 1215 = -705, left of the surface, so it can be clicked from
    // code but not seen.
    PlaceTwips(command1_, -1920, 0, 1215, 495);
    connect(command1_, &QPushButton::clicked, this, &LattrixWindow::buildBoard);

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(1000);
    connect(timer1_, &QTimer::timeout, this, &LattrixWindow::clockTick);
}

void LattrixWindow::connectMenus()
{
    connect(menus_.mnuNew, &QAction::triggered, this, &LattrixWindow::newGame);
    connect(menus_.mnuOpen, &QAction::triggered, this, &LattrixWindow::openGame);
    connect(menus_.mnuSave[0], &QAction::triggered, this, [this] { saveGame(0); });
    connect(menus_.mnuSave[1], &QAction::triggered, this, [this] { saveGame(1); });
    // Exit leaves the way the close box does, so that the settings are written.
    connect(menus_.mnuExit, &QAction::triggered, this, &QWidget::close);
    connect(menus_.mnuOpt, &QAction::triggered, this, &LattrixWindow::openOptions);
    connect(menus_.mnuRules, &QAction::triggered, help_, &shell::ui::HelpWindows::openRules);
    connect(menus_.mnuAbout, &QAction::triggered, help_, &shell::ui::HelpWindows::openAbout);
}

// All times in this window come through here, so a supplied clock governs the seed, the identifier
// and the elapsed time together.
shell::DateTime LattrixWindow::now() const
{
    return services_.now ? services_.now() : shell::ui::LocalNow();
}

// Shows the window without building a board; that waits for newGame or another caller of
// buildBoard. Centring follows show().
void LattrixWindow::start()
{
    board_.UpMoveColorFree = 1;
    ucLattrix1_->hide();
    setWindowTitle(QStringLiteral("Orlixa. JW-Lattrix. Version 2.3."));
    show();
    centre();
    strip_->scrollBar()->setValue(0);
    strip_->resetReplay();
}

void LattrixWindow::centre()
{
    shell::ui::CentreWindow(this, screen()->geometry());
}

// Keeps the stored colour and its swatch in step; writeParms saves the stored ones. An item
// outside the array is ignored. Cells already on the board are not repainted here.
void LattrixWindow::setColor(int item, std::int32_t value)
{
    if (item < 0 || item >= static_cast<int>(colors_.size()))
        return;
    colors_[static_cast<std::size_t>(item)] = value;
    swatches_[static_cast<std::size_t>(item)]->setColor(value);
}

void LattrixWindow::setGameId(const std::string& id)
{
    gameId_ = id;
    menus_.MnuGameID->setText(QStringLiteral("Game ID: ") + FromLatin1(id));
}

// Only stores the game. The next buildBoard uses it, and it stays in force for later builds until
// newGame sets gameLoaded_ back to 0.
void LattrixWindow::setLoadedBoard(const std::string& id, std::vector<std::uint8_t> boardBytes)
{
    gameLoaded_ = 1;
    loadedId_ = id;
    loadedBytes_ = std::move(boardBytes);
}

// Takes over the values and updates the strip, but leaves the current board as it is until the
// next build.
void LattrixWindow::applySettings(const Parms& parms)
{
    params_ = parms.params;
    // Item 0 is not the board's: the settings never change it.
    for (int c = 1; c <= 12; ++c)
        setColor(c, parms.colors[static_cast<std::size_t>(c)]);
    showParameters();
}

// Also puts the time label back to zero, though a running clock overwrites it at its next tick.
void LattrixWindow::showParameters()
{
    strip_->label(0)->setText(QStringLiteral("Rows: %1").arg(params_.Rows));
    strip_->label(1)->setText(QStringLiteral("Cols: %1").arg(params_.Cols));
    strip_->label(2)->setText(QStringLiteral("Colors: %1").arg(params_.Colors));
    strip_->label(3)->setText(QStringLiteral("Chips: %1").arg(params_.Chips));
    strip_->label(5)->setText(QStringLiteral("Time: 00:00:00"));
}

bool LattrixWindow::writeParms() const
{
    return shell::ui::WriteFileAtomically(folder_ + QStringLiteral("Parms.dat"),
                                          WriteParms({params_, colors_}));
}

void LattrixWindow::newGame()
{
    // Before Options or Open has set the parameters, the settings file gives them.
    if (params_.cells() == 0 || params_.Colors <= 0 || params_.Chips <= 0)
        applySettings(
            ReadParms(shell::ui::ReadFileBytes(folder_ + QStringLiteral("Parms.dat"), MaxParmsBytes)));
    // Cleared before buildBoard, which would otherwise build the loaded game once more.
    gameLoaded_ = 0;
    board_.LoggedSteps = 0;
    stopClock();
    strip_->label(5)->setText(QStringLiteral("Time: 00:00:00"));
    strip_->resetReplay();
    buildBoard();
}

// Lays out a new board from params_, which must already be set. It leaves the clock alone, so
// callers that need it stopped do so first, as newGame does.
void LattrixWindow::buildBoard()
{
    replaySliderUsed_ = 0;
    // The seed is the second of the day, so 01:00:05 gives 3605, and two builds within the same
    // second start from the same seed.
    if (ownRandom_)
        ownRandom_->seed(static_cast<std::uint32_t>(now().secondsSinceMidnight()));
    // The view takes no input until its cells match the new board.
    view_->setEnabled(false);
    setGameId(gameLoaded_ == 1 ? loadedId_ : shell::DateCode(now()));
    strip_->label(4)->setText(QStringLiteral("Steps: 0"));
    // Must come before the box is placed, because cellSize() is read from the built board.
    board_.Build(params_, *random_, gameLoaded_ == 1 ? &loadedBytes_ : nullptr);
    box_ = BoardBoxPlace(params_, board_.cellSize());
    view_->place(box_.left, box_.top, box_.width, box_.height);
    centre();
    view_->loadCells(board_, colors_);
    view_->setEnabled(true);
    view_->showBoard(board_);
}

void LattrixWindow::showBoard()
{
    view_->showBoard(board_);
}

void LattrixWindow::showSteps()
{
    strip_->label(4)->setText(QStringLiteral("Steps: %1").arg(board_.Steps));
}

// This and the three methods below act on a cell by row and column instead of by mouse position.
// They neither start the clock nor end a replay; those follow only from afterRelease.
void LattrixWindow::Pic1MMoveSh0(int row, int col)
{
    board_.Pic1MMoveSh0(row, col);
    showBoard();
}

void LattrixWindow::Pic1MDown1(int row, int col)
{
    board_.Pic1MDown1(row, col);
    showBoard();
}

void LattrixWindow::Pic1MMoveB1Sh0(int row, int col)
{
    board_.Pic1MMoveB1Sh0(row, col);
    showBoard();
}

void LattrixWindow::Pic1MUp1(int row, int col)
{
    // Of the result, only gameOver is acted on here.
    const ReleaseResult result = board_.Pic1MUp1(row, col);
    showSteps();
    showBoard();
    if (result.gameOver)
        GameOver();
}

// A label of 0 or more names the chip label under the mouse; a negative one means the bare board,
// where the position decides.
void LattrixWindow::boardPressed(int label, int button, int shift, double x, double y)
{
    if (label >= 0)
        board_.LabelDown(label, button, shift);
    else
        board_.PressBoard(button, shift, x, y);
    showBoard();
}

void LattrixWindow::boardMoved(int label, int buttons, int shift, double x, double y)
{
    if (label >= 0)
        board_.LabelMove(label, shift);
    else
        board_.MoveBoard(buttons, shift, x, y);
    showBoard();
}

void LattrixWindow::boardReleased(int label, int button, int shift, double x, double y)
{
    afterRelease(label >= 0 ? board_.LabelUp(label, button, shift)
                            : board_.ReleaseBoard(button, shift, x, y));
}

// The strip is updated before GameOver, which reads the final step count and time from its labels.
void LattrixWindow::afterRelease(const ReleaseResult& result)
{
    if (result.startClock)
        startClock();
    showSteps();
    showBoard();
    // The player's release ends a replay before the end of the game is looked at, so a game won
    // by hand stops the clock as any other.
    if (result.disableReplay)
        strip_->disableReplay();
    if (result.gameOver)
        GameOver();
}

void LattrixWindow::startClock()
{
    // Taken anew at each start, so the elapsed time counts from here. The first tick comes a
    // second later.
    startTime_ = now();
    timer1_->start();
}

void LattrixWindow::stopClock()
{
    timer1_->stop();
}

// The time is worked out from the start and not by counting ticks, so late or dropped ticks do not
// make it drift.
void LattrixWindow::clockTick()
{
    strip_->label(5)->setText(QStringLiteral("Time: ") +
                              FromLatin1(shell::FormatDateTime(now() - startTime_, "hh:mm:ss")));
}

void LattrixWindow::GameOver()
{
    // While the replay bar is enabled, reaching the end leaves the clock and the view as they are,
    // so the replay can go on.
    if (!strip_->scrollBar()->isEnabled()) {
        stopClock();
        view_->setEnabled(false);
    }
    // Centres the panel on the board box: a box 5000 high puts it (5000 - 2655) / 2 = 1172.5 below
    // the box's top.
    const double top = box_.top + (box_.height - PanelHeight) / 2;
    PlaceTwips(panel_, PanelLeft, top, PanelWidth, PanelHeight);
    panel_->setEnabled(true);
    // The numbers are cut from the label texts: 7 characters for "Steps: " and 6 for "Time: ", so
    // "Steps: 42" gives "42". Changing either prefix means changing these offsets.
    panel_->showResult({QStringLiteral("Score (Steps): ") + strip_->label(4)->text().mid(7),
                        QStringLiteral("Time: ") + strip_->label(5)->text().mid(6)});
    panel_->blinkLabel()->show();
}

void LattrixWindow::openGame()
{
    SavedGames::of(this).open();
}

void LattrixWindow::saveGame(int index)
{
    SavedGames::of(this).save(index);
}

// The cancel has to come before writeParms, so that the file is written after the dialog has
// ended.
void LattrixWindow::closeEvent(QCloseEvent* event)
{
    // An Options dialog still open ends as a cancel: nothing of it is applied.
    if (options_)
        optionsCancel();
    // The settings are written at every close; a failed write is told but does not hold the close.
    if (!writeParms())
        shell::ui::Dialogs::current().critical(
            this, windowTitle(), QStringLiteral("The settings could not be written to Parms.dat."));
    event->accept();
}

// Handles moves over the surface outside the board view, whose own moves arrive through
// boardMoved. The event is still passed on, so normal handling goes ahead.
bool LattrixWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == surface_ && event->type() == QEvent::MouseMove) {
        board_.SurfaceMove(ShiftState(static_cast<QMouseEvent*>(event)->modifiers()));
        showBoard();
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace chipchain::ui
