/*
 * Ties the game session to what is on the screen: menus, board view, and for each of the two
 * attempts a score panel, a replay panel, a game over panel and a clock. A user action goes first
 * to the session, and the board and the score are then redrawn from the session's state. The
 * constructor builds and connects everything, and start gives the window its first size and shows
 * it. There is no board until a game is begun or opened, so the handlers that touch the game ask
 * the session for a board first. Layout is reckoned in twips and turned into pixels only when
 * widgets are placed or the window is resized.
 */
#include "lattice/ui/SekkorWindow.h"

#include "lattice/model/BoardDump.h"
#include "lattice/ui/AttemptPanel.h"
#include "lattice/ui/LatticeView.h"
#include "lattice/ui/ReplayPanel.h"
#include "shell/model/Text.h"
#include "shell/ui/Files.h"
#include "shell/ui/GameOverPanel.h"
#include "shell/ui/HelpWindows.h"
#include "shell/ui/LocalTime.h"
#include "shell/ui/SavedGameChooser.h"
#include "shell/ui/ScreenFit.h"
#include "shell/ui/Twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <exception>

namespace lattice::ui {

using shell::ui::FromLatin1;
using shell::ui::PlaceTwips;
using shell::ui::Px;

namespace {

// Size in twips of the window before any board is built; buildBasis later replaces it with the
// size the board's metrics give.
constexpr double DesignWidth = 7065;
constexpr double DesignHeight = 8355;

} // namespace

SekkorWindow::SekkorWindow(const SekkorServices& services, QWidget* parent)
    : QMainWindow(parent)
    , services_(services)
{
    setObjectName(QStringLiteral("frmSekkor"));
    // The folder is kept with a slash at its end, because gamesFolder appends "Games/" to it
    // directly: "/opt/sekkor" becomes "/opt/sekkor/" and then "/opt/sekkor/Games/".
    folder_ = services_.folder.isEmpty() ? shell::ui::AppDir() : services_.folder;
    if (!folder_.endsWith(QLatin1Char('/')))
        folder_ += QLatin1Char('/');
    // A source handed in is used as it stands and ownRandom_ stays null. newGame relies on that
    // null to know that it must not reseed.
    if (services_.random) {
        random_ = services_.random;
    } else {
        ownRandom_ = std::make_unique<shell::SeededRandom>();
        random_ = ownRandom_.get();
    }
    menus_ = BuildSekkorMenus(menuBar());

    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("Client"));
    QPalette palette = client_->palette();
    palette.setColor(QPalette::Window, shell::ui::ColorValue(WindowBack));
    client_->setPalette(palette);
    client_->setAutoFillBackground(true);
    fit_ = new shell::ui::ScreenFitClient(this, client_);

    // The view is created before the panels, since Qt stacks later siblings above earlier ones;
    // created after them, it would cover them.
    view_ = new LatticeView(client_);
    // The board covers the whole client; the panels lie over it.
    auto* cover = new QGridLayout(client_);
    cover->setContentsMargins(0, 0, 0, 0);
    cover->addWidget(view_);
    view_->setBackgroundBrush(shell::ui::ColorValue(WindowBack));
    // Each lambda below captures i by value, so every signal keeps the number of its own attempt
    // after the loop has ended.
    for (int i = 0; i < 2; ++i) {
        const auto a = static_cast<std::size_t>(i);
        panels_[a] = new AttemptPanel(i, client_);
        connect(panels_[a]->option(), &QRadioButton::clicked, this, [this, i] { selectAttempt(i); });

        replay_[a] = new ReplayPanel(i, client_);
        // Only attempt 0's replay controls take input at first; applyOpened hands them to the
        // attempt of an opened game.
        replay_[a]->setControlsEnabled(i == 0);
        connect(replay_[a], &ReplayPanel::stepped, this, [this, i](int value) { replayStep(i, value); });

        gameOver_[a] = new shell::ui::GameOverPanel(
            shell::ui::GameOverPanelConfigFor(shell::Program::Sekkor, i), client_);
        // A first place only: buildBasis moves both panels to the place the board's metrics give.
        PlaceTwips(gameOver_[a], 1890, i == 0 ? 1230 : 1260, GameOverWidth, GameOverHeight);
        connect(gameOver_[a], &shell::ui::GameOverPanel::okPressed, this, [this, i] { closeGameOver(i); });

        // The timers are made stopped, with a tick each second once they run. As children of the
        // window they are deleted with it.
        clocks_[a] = new QTimer(this);
        clocks_[a]->setObjectName(QStringLiteral("Timer1(%1)").arg(i));
        clocks_[a]->setInterval(1000);
        connect(clocks_[a], &QTimer::timeout, this, [this, i] { clockTick(i); });
    }
    chooser_ = new shell::ui::SavedGameChooser(shell::ui::ChooserVariant::sekkor(), folder_, this);
    connect(chooser_, &shell::ui::SavedGameChooser::answered, this, &SekkorWindow::chooserAnswered);

    help_ = new shell::ui::HelpWindows(shell::Program::Sekkor, this, nullptr, this, this);
    help_->setFolder(folder_);
    session_.setGameOverHook([this] { gameOver(); });
    connect(view_, &LatticeView::boardClicked, this, &SekkorWindow::boardClick);
    connectMenus();
}

SekkorWindow::~SekkorWindow() = default;

QString SekkorWindow::gamesFolder() const
{
    return folder_ + QStringLiteral("Games/");
}

// The test is needed because calling an empty std::function throws std::bad_function_call.
shell::DateTime SekkorWindow::now() const
{
    return services_.now ? services_.now() : shell::ui::LocalNow();
}

// The option lambdas look up their group in session_.options when the item is triggered and pass
// it by reference, so chooseOption changes the session's own options.
void SekkorWindow::connectMenus()
{
    connect(menus_.mnNew, &QAction::triggered, this, &SekkorWindow::newGame);
    connect(menus_.mnOpen, &QAction::triggered, this, &SekkorWindow::openGame);
    connect(menus_.mnSave, &QAction::triggered, this, &SekkorWindow::saveGame);
    connect(menus_.mnSaveAs, &QAction::triggered, this, &SekkorWindow::saveGameAs);
    connect(menus_.mnExit, &QAction::triggered, this, &QWidget::close);
    for (int i = 0; i < 6; ++i)
        connect(menus_.mnOp[static_cast<std::size_t>(i)], &QAction::triggered, this,
                [this, i] { chooseOption(session_.options.size, i); });
    for (int i = 0; i < 2; ++i) {
        const auto item = static_cast<std::size_t>(i);
        connect(menus_.mnuProh[item], &QAction::triggered, this,
                [this, i] { chooseOption(session_.options.prohibited, i); });
        connect(menus_.mnuInit[item], &QAction::triggered, this,
                [this, i] { chooseOption(session_.options.initial, i); });
        connect(menus_.mnuCPColor[item], &QAction::triggered, this,
                [this, i] { chooseOption(session_.options.colour, i); });
    }
    connect(menus_.mnuOrig, &QAction::triggered, this, &SekkorWindow::originalPosition);
    connect(menus_.mnGrid, &QAction::triggered, this, &SekkorWindow::toggleGrid);
    connect(menus_.mnuRules, &QAction::triggered, help_, &shell::ui::HelpWindows::openRules);
    connect(menus_.mnuAbout, &QAction::triggered, this, &SekkorWindow::about);
    // A new identifier text changes the width of the bar without any resize of the window, so the
    // fit is checked here too. fitTo alters only the spacer and not mnuID, so this does not call
    // itself again.
    connect(menus_.mnuID, &QAction::changed, this, [this] { menus_.fitTo(menuBar(), width()); });
}

// setClientSize counts the menu bar as part of the height, so the bar's height, known in pixels,
// is turned into twips and added to the design height.
void SekkorWindow::start()
{
    setWindowTitle(QStringLiteral("Sekkor. Version 1.2"));
    setClientSize(DesignWidth, DesignHeight + shell::ui::Twips(menuBar()->sizeHint().height()));
    show();
}

// The window is resized in pixels while the view is given the same area in twips, so both must
// come from the same pair of numbers.
void SekkorWindow::setClientSize(double width, double height)
{
    fit_->resizeWindow(QSize(Px(width), Px(height)));
    view_->setArea(width, height);
}

void SekkorWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    menus_.fitTo(menuBar(), width());
}

// Stores the choice and redraws all ticks, which also undoes Qt's own flip of the clicked item.
// The board on the screen is not rebuilt here.
void SekkorWindow::chooseOption(OptionGroup& group, int item)
{
    group.choose(item);
    menus_.show(session_.options);
}

// The old replay panels and board drawing go first, then the session makes the game, and only then
// can buildBasis read its board. The identifier is set once the session has one.
void SekkorWindow::newGame()
{
    try {
        for (ReplayPanel* panel : replay_)
            panel->hide();
        view_->cleanFrm();
        // The window's own source is reseeded for each game with the whole seconds since midnight,
        // so at 01:02:03 the seed is 3723.
        if (ownRandom_)
            ownRandom_->seed(static_cast<std::uint32_t>(now().secondsSinceMidnight()));
        session_.newGame(shell::DateCode(now()), *random_);
        menus_.mnuID->setText(QStringLiteral("GameID:  ") + FromLatin1(session_.gameId()));
        buildBasis();
        // The try block covers all the steps because an exception must not pass out of a slot into
        // Qt's event loop; it ends as a warning in the log.
        startSelectedClock();
    } catch (const std::exception& error) {
        qWarning("new game: %s", error.what());
    }
}

// Fits the window and all panels to the board of the current game and then draws it. The session
// must already hold a board; both newGame and applyOpened see to that before they call.
void SekkorWindow::buildBasis()
{
    const LatticeMetrics& m = session_.game().board().metrics();
    writeBoardDump();
    setClientSize(m.windowWidth(), m.windowHeight());
    const TwipBox over = m.gameOverPanel();
    for (int i = 0; i < 2; ++i) {
        const auto a = static_cast<std::size_t>(i);
        const TwipBox place = m.attemptPanel(i);
        PlaceTwips(panels_[a], place.left, place.top, place.width, place.height);
        replay_[a]->place(m.replayPanel(i));
        PlaceTwips(gameOver_[a], over.left, over.top, over.width, over.height);
    }
    view_->build(session_.game(), session_.options.grid);
    // The build has just drawn the whole board, so the list of changed points is taken and
    // dropped. Otherwise the next showBoard would be given points that are already on the screen.
    session_.game().takeChanged();
}

void SekkorWindow::writeBoardDump() const
{
    // Nothing reads the dump, so a folder or file that cannot be written only goes without it.
    QDir().mkpath(gamesFolder());
    shell::ui::WriteFileWithoutSync(gamesFolder() + QStringLiteral("hsA.eee"),
                                    FormatBoardDump(session_.game().board()));
}

// Redraws only the points changed since the list was last taken, so a call after a change in the
// session is enough to bring the view up to date.
void SekkorWindow::showBoard()
{
    if (session_.hasBoard())
        view_->showPoints(session_.game(), session_.game().takeChanged());
}

// Writes to the selected attempt's panel only; the other panel keeps the number it last showed.
void SekkorWindow::showScore()
{
    panels_[static_cast<std::size_t>(session_.selectedAttempt())]->score()->setText(
        FromLatin1(shell::FormatNumber(session_.moveCount(), "##0")));
}

// Without a board a click does nothing. With one, the score is written after every click, whether
// or not the click made a move.
void SekkorWindow::boardClick(double x, double y)
{
    if (!session_.hasBoard())
        return;
    session_.click(x, y);
    showBoard();
    showScore();
}

void SekkorWindow::originalPosition()
{
    if (!session_.hasBoard())
        return;
    session_.originalPosition();
    showBoard();
    showScore();
}

// Works without a board as well: the choice is kept in the options, and buildBasis passes it to
// the view at the next build. The tick is set from the option, not from Qt's own toggle.
void SekkorWindow::toggleGrid()
{
    session_.options.grid = !session_.options.grid;
    menus_.show(session_.options);
    view_->setGridShown(session_.options.grid);
}

// Both help windows may be absent, hence the null tests. window() finds the top-level window that
// holds the widget, so the whole window closes and not just its content.
void SekkorWindow::closeEvent(QCloseEvent* event)
{
    // The other windows go with the main window.
    if (QWidget* about = help_->aboutBox())
        about->window()->close();
    if (QWidget* viewer = help_->rulesViewer())
        viewer->window()->close();
    QMainWindow::closeEvent(event);
}

} // namespace lattice::ui
