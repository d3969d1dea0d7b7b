/*
 * Joins the game model to its widgets: menus, board clicks, the replay slider and two timers call
 * methods that pass a command to game_ and then show its outcome. New, Repeat and an opened file
 * lead to showBuild(), which lays out and fills the window for a fresh board. Hops and replay
 * steps lead to showHop(), which refreshes score, marks and the game-over panel. The constructor
 * creates and connects the parts but shows nothing; start() sizes and shows the window. built_
 * keeps the last build's layout for fitStrip(), which may run again later.
 */
#include "hopmaze/ui/WindralWindow.h"

#include "hopmaze/model/BoardGeometry.h"
#include "hopmaze/ui/BoardFrame.h"
#include "hopmaze/ui/StatusStrip.h"
#include "shell/ui/Files.h"
#include "shell/ui/GameOverPanel.h"
#include "shell/ui/HelpWindows.h"
#include "shell/ui/LocalTime.h"
#include "shell/ui/ScreenFit.h"
#include "shell/ui/Twips.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

namespace hopmaze::ui {

using shell::ui::FromLatin1;
using shell::ui::Px;

WindralWindow::WindralWindow(const WindralServices& services, QWidget* parent)
    : QMainWindow(parent)
    , services_(services)
{
    setObjectName(QStringLiteral("frmWindral1"));
    folder_ = services_.folder.isEmpty() ? shell::ui::AppDir() : services_.folder;
    // gamesFolder() appends "Games/" directly, so folder_ has to end in a slash: "/a" becomes
    // "/a/", which gives "/a/Games/".
    if (!folder_.endsWith(QLatin1Char('/')))
        folder_ += QLatin1Char('/');
    // Made only when no generator is supplied; newGame() takes its presence as the sign that it
    // has to seed.
    if (!services_.random)
        ownRandom_ = std::make_unique<shell::SeededRandom>();
    menus_ = BuildWindralMenus(menuBar());

    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("Client"));
    fit_ = new shell::ui::ScreenFitClient(this, client_);
    frame2_ = new StatusStrip(client_);
    frame2_->setPlace(DesignFrame2.left, DesignFrame2.top, DesignFrame2.width, DesignFrame2.height);
    frame1_ = new BoardFrame(client_);

    help_ = new shell::ui::HelpWindows(shell::Program::Windral, this, nullptr, nullptr, this);
    help_->setFolder(folder_);

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(500);
    connect(timer1_, &QTimer::timeout, this, &WindralWindow::blinkTick);
    timer2_ = new QTimer(this);
    timer2_->setObjectName(QStringLiteral("Timer2"));
    timer2_->setInterval(1000);
    connect(timer2_, &QTimer::timeout, this, &WindralWindow::clockTick);

    connect(frame1_, &BoardFrame::labelClicked, this, &WindralWindow::clickLabel);
    connect(frame1_, &BoardFrame::frameMouseUp, this, &WindralWindow::clickBoard);
    connect(frame2_->hScroll1(), &QScrollBar::valueChanged, this, &WindralWindow::replayChanged);
    connect(frame2_, &StatusStrip::neededWidthChanged, this, &WindralWindow::fitStrip);
    // The panels take frame1_ as their parent and the connections below use menus_ and help_, so
    // these have to exist by now.
    createPanels();
    connectMenus();
    // A panel on the board that hides hands the keyboard on to the next control, the read-only
    // replay box; it goes back to the board.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* before, QWidget* now) {
        // isAncestorOf() is false for the frame itself, so focus that moves from the board frame
        // to the replay box stays there; only focus coming from a widget inside the frame is sent
        // back.
        if (now == frame2_->text1() && before && frame1_->isAncestorOf(before))
            frame1_->setFocus();
    });
}

WindralWindow::~WindralWindow() = default;

void WindralWindow::connectMenus()
{
    connect(menus_.mnuNew, &QAction::triggered, this, &WindralWindow::newGame);
    connect(menus_.mnuRep, &QAction::triggered, this, &WindralWindow::repeatGame);
    connect(menus_.mnuOpen, &QAction::triggered, this, &WindralWindow::openGame);
    connect(menus_.mnuSave[0], &QAction::triggered, this, [this] { saveGame(0); });
    connect(menus_.mnuSave[1], &QAction::triggered, this, [this] { saveGame(1); });
    connect(menus_.mnuEdit, &QAction::triggered, this, &WindralWindow::editGameList);
    // Exit ends the program at once, whatever other windows are open.
    connect(menus_.mnuExit, &QAction::triggered, qApp, &QCoreApplication::quit);
    // Qt flips the tick of a checkable action before it emits triggered, so isChecked() already
    // gives the new setting.
    connect(menus_.mnuPrompt, &QAction::triggered, this,
            [this] { game_.PromptOn = menus_.mnuPrompt->isChecked(); });
    for (int i = 0; i < SizeItems; ++i) {
        // The slots receive the item's index, not the size: choosing "12" sends 5.
        connect(menus_.mr[static_cast<std::size_t>(i)], &QAction::triggered, this,
                [this, i] { chooseRows(i); });
        connect(menus_.mc[static_cast<std::size_t>(i)], &QAction::triggered, this,
                [this, i] { chooseColumns(i); });
    }
    connect(menus_.mnuRules, &QAction::triggered, help_, &shell::ui::HelpWindows::openRules);
    connect(menus_.mnuAbout, &QAction::triggered, help_, &shell::ui::HelpWindows::openAbout);
}

shell::DateTime WindralWindow::now() const
{
    return services_.now ? services_.now() : shell::ui::LocalNow();
}

shell::RandomSource& WindralWindow::random()
{
    // The constructor fills ownRandom_ whenever services_.random is null, so one of the two can be
    // dereferenced.
    return services_.random ? *services_.random : *ownRandom_;
}

void WindralWindow::start()
{
    game_.PromptOn = menus_.mnuPrompt->isChecked();
    game_.RowCount = StartSize;
    game_.ColumnCount = StartSize;
    menus_.mnuRep->setEnabled(false);
    setWindowTitle(QStringLiteral("Windral. Version 1.2"));
    // The design's client area lies below the menu bar.
    fit_->resizeWindow(QSize(Px(DesignClientWidth), Px(DesignClientHeight) + menuBar()->sizeHint().height()));
    timer1_->start();
    show();
    shell::ui::CentreWindow(this, shell::ui::AvailableArea(this));
}

void WindralWindow::newGame()
{
    timer1_->start();
    // The seed is a whole number of seconds, so two New commands within the same second start from
    // the same seed. A supplied generator is not seeded here and carries on with its own sequence.
    if (ownRandom_)
        ownRandom_->seed(static_cast<std::uint32_t>(now().secondsSinceMidnight()));
    // "Game Over!" belongs to the game that goes, not over the next one.
    if (frame1_->gameOverPanel()->isVisible())
        frame1_->gameOverPanel()->pressOk();
    game_.New(random(), now());
    showBuild();
}

void WindralWindow::repeatGame()
{
    // Without a built board there is nothing to repeat. Unlike newGame(), this path does not
    // reseed the generator.
    if (!game_.board.built())
        return;
    timer1_->start();
    game_.Repeat(random(), now());
    showBuild();
}

void WindralWindow::chooseRows(int index)
{
    game_.ChooseRows(index);
    showFrozen();
}

void WindralWindow::chooseColumns(int index)
{
    game_.ChooseColumns(index);
    showFrozen();
}

void WindralWindow::showFrozen()
{
    // Choosing a size builds nothing; it only updates the game and this state. While Frozen is set
    // the disabled frame takes no clicks, and showBuild() calls this again to match the state
    // after a build.
    frame1_->setEnabled(!game_.Frozen);
}

void WindralWindow::showBuild()
{
    // The board is held from drawing while it is built, so that it is drawn once: hidden and
    // shown again, it would be drawn on showing and once more for its changed pieces.
    frame1_->setUpdatesEnabled(false);
    const Board& board = game_.board;
    frame2_->setValue(1, QString::number(board.rows));
    frame2_->setValue(3, QString::number(board.columns));
    menus_.mnuID->setText(FromLatin1(game_.IdCaption()));

    // Has to be set before fitStrip(), which does nothing without a layout and would otherwise use
    // that of the previous board.
    built_ = BuiltLayout(board.rows, board.columns);
    fitStrip();

    frame1_->rebuild(game_);
    if (game_.ReplayMode) {
        QScrollBar* slider = frame2_->hScroll1();
        // setRange() and setValue() can emit valueChanged, which would run replayChanged() and so
        // ReplayTo() in the middle of the build. With the signals blocked, the position text has
        // to be set by hand below.
        const QSignalBlocker quiet(slider);
        slider->setRange(0, game_.LoadedMoveCount);
        slider->setValue(0);
        frame2_->setPosition(FromLatin1(game_.ReplayCaption(0)));
    }
    // No hop has been made; Hopped is passed to get the full refresh, since Ignored would return
    // at once and Won would show the result and stop the clock.
    showHop(HopOutcome::Hopped);
    // Comes after showHop() and sets the clock going again if the last game was won, as a win
    // stops it.
    timer2_->start();
    frame1_->setUpdatesEnabled(true);
    showFrozen();
    menus_.mnuRep->setEnabled(game_.RepeatEnabled);
    menus_.mnuSave[0]->setEnabled(true);
    menus_.mnuSave[1]->setEnabled(true);
}

void WindralWindow::showHop(HopOutcome outcome)
{
    if (outcome == HopOutcome::Ignored)
        return;
    frame2_->setValue(5, FromLatin1(game_.ScoreCaption()));
    frame2_->text1()->setEnabled(game_.ReplayEnabled);
    frame2_->hScroll1()->setEnabled(game_.ReplayEnabled);
    frame1_->showMarks(game_);
    // Stopping the clock timer leaves the strip's clock at its last caption until the next build
    // starts it again.
    if (outcome == HopOutcome::Won) {
        QStringList lines;
        for (const std::string& line : game_.GameOverLines())
            lines << FromLatin1(line);
        frame1_->gameOverPanel()->showResult(lines);
        timer2_->stop();
    }
}

void WindralWindow::clickLabel(int piece)
{
    showHop(game_.Hop(piece));
}

void WindralWindow::clickBoard(QPointF at)
{
    showHop(game_.ClickBoard(at.x(), at.y()));
}

void WindralWindow::replayChanged(int value)
{
    const HopOutcome outcome = game_.ReplayTo(value);
    // The position is written whatever ReplayTo() returns, because showHop() leaves early on
    // Ignored and would not bring the text up to date.
    frame2_->setPosition(FromLatin1(game_.ReplayCaption(value)));
    showHop(outcome);
}

void WindralWindow::blinkTick()
{
    game_.BlinkTick();
    // A blink redraws just the current piece's label; the score and the other marks do not change
    // with it.
    frame1_->showLabel(game_, game_.CurrentPiece);
}

void WindralWindow::clockTick()
{
    game_.ClockTick(now());
    frame2_->setValue(7, FromLatin1(game_.ClockCaption));
}

void WindralWindow::fitStrip()
{
    // The strip can report a new width before the first build, when there is no layout to widen.
    if (!built_)
        return;
    // The strip's numbers show whole: where the board is too narrow for them, the frame, the strip
    // and the window widen to what the strip needs.
    const WindowLayout& layout = *built_;
    // Reckoned in twips: a strip laid out at 3000 that needs 3200 gives 200, added alike to both
    // frames and the window. If it needs 2800, the -200 is raised to 0, so the layout is not
    // narrowed. Starting from the stored layout keeps repeated calls from adding up.
    const double wider = std::max(0.0, shell::ui::Twips(frame2_->neededWidth()) - layout.frame2.width);
    frame1_->setPlace(layout.frame1.left, layout.frame1.top, layout.frame1.width + wider,
                      layout.frame1.height);
    frame2_->setPlace(layout.frame2.left, layout.frame2.top, layout.frame2.width + wider,
                      layout.frame2.height);
    fit_->resizeFrame(QSize(Px(layout.outerWidth + wider), Px(layout.outerHeight)));
}

} // namespace hopmaze::ui
