#include "cardswap/ui/CardGameWindow.h"

#include "cardswap/model/TableCommands.h"
#include "cardswap/ui/PlayForm.h"
#include "shell/ui/Files.h"
#include "shell/ui/HelpWindows.h"
#include "shell/ui/ScreenFit.h"
#include "shell/ui/Twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <exception>

namespace cardswap::ui {

using shell::ui::FromLatin1;
using shell::ui::Px;

CardGameWindow::CardGameWindow(Edition edition, const TableServices& services, QWidget* parent)
    : QMainWindow(parent)
    , edition_(edition)
    , look_(LookOf(edition))
{
    setObjectName(look_.mainName);
    folder_ = services.folder.isEmpty() ? shell::ui::AppDir() : services.folder;
    menus_ = BuildMenus(menuBar(), edition);

    mdiArea_ = new QMdiArea(this);
    mdiArea_->setBackground(shell::ui::ColorValue(look_.mainBack));
    setCentralWidget(mdiArea_);

    playForm_ = new PlayForm(edition, services);
    playWindow_ = mdiArea_->addSubWindow(playForm_, Qt::FramelessWindowHint);
    // The play form lives as long as the window: no system menu, no closing on its own.
    playWindow_->setSystemMenu(nullptr);
    playWindow_->setOption(QMdiSubWindow::RubberBandMove, false);

    help_ = new shell::ui::HelpWindows(look_.program, this, mdiArea_, playForm_, this);
    help_->setFolder(folder_);

    connect(playForm_, &PlayForm::scoreCaptionChanged, this, &CardGameWindow::showScore);
    connect(playForm_, &PlayForm::timeCaptionChanged, this, &CardGameWindow::showTime);
    connect(playForm_, &PlayForm::commandEnded, this, &CardGameWindow::commandEnded);
    createPanels(folder_);
    connectMenus();
}

CardGameWindow::~CardGameWindow() = default;

void CardGameWindow::connectMenus()
{
    connect(menus_.mnNG, &QAction::triggered, this, &CardGameWindow::newGame);
    connect(menus_.mnOpen, &QAction::triggered, this, &CardGameWindow::openGame);
    connect(menus_.mnuSave, &QAction::triggered, this, &CardGameWindow::saveGame);
    connect(menus_.mnuSAs, &QAction::triggered, this, &CardGameWindow::saveGameAs);
    // Exit leaves the way the close box does, so that what closing writes is written.
    connect(menus_.mnEx, &QAction::triggered, this, &QWidget::close);
    for (QAction* item : menus_.mnuOrder)
        if (item)
            connect(item, &QAction::toggled, this, [this] { playForm_->setOrder(menus_.tickedOrder()); });
    connect(menus_.mnuNpl, &QAction::triggered, this, &CardGameWindow::newPlayer);
    if (menus_.mnuZoom)
        connect(menus_.mnuZoom, &QAction::toggled, playForm_, &PlayForm::setZoomTicked);
    connect(menus_.mnuGR, &QAction::triggered, help_, &shell::ui::HelpWindows::openRules);
    connect(menus_.mnuAbout, &QAction::triggered, help_, &shell::ui::HelpWindows::openAbout);
}

double CardGameWindow::screenWidth() const
{
    return shell::ui::Twips(screen()->availableGeometry().width());
}

double CardGameWindow::screenHeight() const
{
    return shell::ui::Twips(screen()->availableGeometry().height());
}

void CardGameWindow::start()
{
    setWindowTitle(look_.mainCaption);
    shell::ui::PlaceWindow(this, shell::ui::AvailableArea(this).topLeft());
    switch (edition_) {
    case Edition::Pellow:
        outerWidth_ = Px(StartWidth(screenWidth(), screenHeight()));
        outerHeight_ = Px(MainWindowHeight(playForm_->table().state.TableOption, screenHeight()));
        break;
    case Edition::PellowOne:
        outerWidth_ = Px(screenWidth() * 0.85);
        outerHeight_ = Px(screenHeight() * 0.95);
        break;
    case Edition::Murrel: {
        // Each as a click on the level item; a missing or unreadable file leaves the design's Expert.
        // One too large to be a level file holds no level, as one that starts with no number.
        const shell::ui::DataFile level =
            shell::ui::ReadDataFile(folder_ + QStringLiteral("Level.txt"), MaxLevelFileBytes);
        levelUnreadable_ = level.status == shell::ui::DataFile::Status::Unreadable;
        menus_.chooseLevel(ParseLevelFile(level.bytes));
        outerWidth_ = Px(screenWidth());
        outerHeight_ = Px(screenHeight() * 0.6);
        break;
    }
    }
    fitOuterSize();

    playForm_->load();
    playWindow_->move(0, Px(look_.playTop));
    if (look_.formWidth > 0)
        playWindow_->resize(Px(look_.formWidth), Px(look_.formHeight));
    playWindow_->show();
    started_ = true;
    show();
    // The frame may be known now; the desktop may also put it on later (see moveEvent).
    fitOuterSize();
    if (followsWindow())
        resizeTable();
    // Said once the window is up and the program's loop runs, not from inside the start-up.
    QTimer::singleShot(0, this, &CardGameWindow::reportUnreadableFiles);
}

bool CardGameWindow::followsWindow() const
{
    // murrel's table keeps its size whatever the window does.
    return edition_ != Edition::Murrel;
}

void CardGameWindow::sizeTableToWindow()
{
    const QRect outer = frameGeometry();
    const double width = shell::ui::Twips(outer.width());
    const double height = shell::ui::Twips(outer.height()) * 0.95;
    playWindow_->resize(Px(width), Px(height));
    playForm_->setTableSize(width, height);
    fitScrollBars();
}

void CardGameWindow::fitScrollBars()
{
    // The table's sizes were made for other frame and menu-bar metrics than this desktop's, so the
    // play form often reaches a little past the window; that margin is empty table, no reason for
    // a scroll bar. A card out of reach is.
    QScrollBar* horizontal = mdiArea_->horizontalScrollBar();
    QScrollBar* vertical = mdiArea_->verticalScrollBar();
    const QPoint unscrolled = playWindow_->pos() + QPoint(horizontal->value(), vertical->value());
    const QRect reach = playForm_->cardsReach().translated(unscrolled);
    const QSize room = mdiArea_->contentsRect().size();
    bool across = reach.right() >= room.width();
    bool down = reach.bottom() >= room.height();
    // Either bar takes room from the other direction.
    down = down || (across && reach.bottom() >= room.height() - horizontal->sizeHint().height());
    across = across || (down && reach.right() >= room.width() - vertical->sizeHint().width());
    if (!across)
        horizontal->setValue(0);
    if (!down)
        vertical->setValue(0);
    mdiArea_->setHorizontalScrollBarPolicy(across ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    mdiArea_->setVerticalScrollBarPolicy(down ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void CardGameWindow::setMainHeight(double twips)
{
    // Only the height changes: the width stays where the player has put it.
    outerWidth_ = frameGeometry().width();
    outerHeight_ = Px(twips);
    fitOuterSize();
}

void CardGameWindow::fitOuterSize()
{
    // A maximized window keeps the size the desktop gave it.
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    const QSize frame = frameGeometry().size() - size();
    frameUsed_ = frame;
    const int width = outerWidth_ >= 0 ? outerWidth_ - frame.width() : this->width();
    resize(width, outerHeight_ - frame.height());
}

void CardGameWindow::applyHeightRule()
{
    setMainHeight(MainWindowHeight(playForm_->table().state.TableOption, screenHeight()));
}

void CardGameWindow::resizeTable()
{
    playWindow_->show();
    const QRect outer = frameGeometry();
    const std::optional<TableSize> size =
        playForm_->table().Resize(*playForm_, shell::ui::Twips(outer.width()),
                                  shell::ui::Twips(outer.height()), look_.playTop, screenWidth());
    if (!size)
        return; // murrel has no resize
    playWindow_->resize(Px(size->width), Px(size->height));
    playForm_->setTableSize(size->width, size->height);
    fitScrollBars();
}

void CardGameWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (!started_)
        return;
    if (frameGeometry().size() - size() != frameUsed_)
        fitOuterSize();
    if (!followsWindow()) {
        fitScrollBars();
        return;
    }
    if (playForm_->pacer().busy()) {
        // Not under a running deal or removal: the table follows once the command ends.
        resizePending_ = true;
        return;
    }
    resizeTable();
}

void CardGameWindow::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    if (started_ && frameGeometry().size() - size() != frameUsed_)
        fitOuterSize();
}

void CardGameWindow::commandEnded()
{
    if (!resizePending_) {
        fitScrollBars();
        return;
    }
    resizePending_ = false;
    resizeTable();
}

void CardGameWindow::newGame()
{
    try {
        shell::ui::Pacer::Busy busy(playForm_->pacer());
        CardTable& table = playForm_->table();
        if (edition_ == Edition::Murrel)
            table.PrepareNew(menus_.tickedLevel());
        else
            table.PrepareNew(menus_.tickedCardSet());
        const shell::GameId id = shell::DateCode(playForm_->now());
        if (edition_ == Edition::Murrel)
            setMainHeight(screenHeight() * 0.7);
        gameId_ = FromLatin1(id);
        menus_.mnuID->setText(FromLatin1(GameIdCaption(id)));
        menus_.mnuID->setVisible(true);
        emit gameIdChanged(gameId_);
        if (edition_ == Edition::Murrel)
            sizeTableToWindow();
        dealTable();
    } catch (const std::exception& error) {
        qWarning("new game: %s", error.what());
    }
    commandEnded();
}

void CardGameWindow::dealTable()
{
    playForm_->deal(menus_.secondDesign(), screenWidth());
    menus_.mnuSave->setEnabled(true);
    menus_.mnuSAs->setEnabled(true);
    // pellowone keeps its size and shows the deal's geometry; murrel has no resize.
    if (edition_ == Edition::Pellow) {
        applyHeightRule();
        resizeTable();
    } else {
        fitScrollBars();
    }
}

void CardGameWindow::dealOpenedGame()
{
    try {
        shell::ui::Pacer::Busy busy(playForm_->pacer());
        PrepareOpenedGame(playForm_->table());
        dealTable();
    } catch (const std::exception& error) {
        qWarning("open game: %s", error.what());
    }
    commandEnded();
}

void CardGameWindow::showScore(const QString& caption)
{
    menus_.mnuScore->setVisible(true);
    menus_.mnuScore->setText(caption);
}

void CardGameWindow::showTime(const QString& caption)
{
    menus_.mnuTime->setVisible(true);
    menus_.mnuTime->setText(caption);
}

void CardGameWindow::closeEvent(QCloseEvent* event)
{
    if (playForm_->pacer().holdClose(this)) {
        event->ignore();
        return;
    }
    playForm_->unload();
    emit playFormUnloading();
    // murrel keeps the ticked level, not the level of the game on the table, for the next run.
    if (edition_ == Edition::Murrel && !levelUnreadable_ &&
        !shell::ui::WriteFileAtomically(folder_ + QStringLiteral("Level.txt"),
                                        FormatLevelFile(menus_.tickedLevel())))
        reportFile(QStringLiteral("Level.txt could not be written: the next start does not know the "
                                  "level ticked now."));
    QMainWindow::closeEvent(event);
}

} // namespace cardswap::ui
