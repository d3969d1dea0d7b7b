#include "shell/ui/HelpWindows.h"

#include "shell/ui/AboutBox.h"
#include "shell/ui/Files.h"
#include "shell/ui/RulesViewer.h"
#include "shell/ui/ScreenFit.h"
#include "shell/ui/Twips.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

namespace shell::ui {

HelpWindows::HelpWindows(shell::Program program, QWidget* mainWindow, QMdiArea* mdiArea, QWidget* gameWindow,
                         QObject* parent)
    : QObject(parent)
    , program_(program)
    , viewerSettings_(shell::RulesViewerSettingsFor(program))
    , aboutSettings_(shell::AboutBoxSettingsFor(program))
    , mainWindow_(mainWindow)
    , mdiArea_(mdiArea)
    , gameWindow_(gameWindow)
    , folder_(AppDir())
{
}

void HelpWindows::setFolder(const QString& folder)
{
    folder_ = folder;
    if (!folder_.isEmpty() && !folder_.endsWith(QLatin1Char('/')))
        folder_ += QLatin1Char('/');
}

QWidget* HelpWindows::rulesViewer() const
{
    return viewer_;
}

QWidget* HelpWindows::aboutBox() const
{
    return about_;
}

// In the document area a form gets a child window around it; elsewhere it is a window itself,
// owned by the main window so that it goes with it.
QWidget* HelpWindows::makeWindow(QWidget* form, bool fixedBorder)
{
    QWidget* window = form;
    if (mdiArea_) {
        auto* sub = new QMdiSubWindow;
        sub->setWidget(form);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        if (fixedBorder)
            sub->setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                Qt::WindowCloseButtonHint);
        mdiArea_->addSubWindow(sub);
        sub->adjustSize();
        if (fixedBorder)
            sub->setFixedSize(sub->size());
        window = sub;
    } else {
        form->setParent(mainWindow_, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        form->setAttribute(Qt::WA_DeleteOnClose);
    }
    window->installEventFilter(this);
    return window;
}

void HelpWindows::bringToFront(QWidget* window)
{
    window->show();
    window->raise();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window); sub && mdiArea_)
        mdiArea_->setActiveSubWindow(sub);
    else
        window->activateWindow();
}

// The document area places a new child beside the others, and beside a play form larger than the
// area that may be partly out of sight; the window is moved in so that it shows whole, its close
// box included, or at least from its top-left corner when it is larger than the area.
void HelpWindows::keepInsideArea(QWidget* window)
{
    if (!mdiArea_ || !qobject_cast<QMdiSubWindow*>(window))
        return;
    const QRect area = mdiArea_->viewport()->rect();
    QRect place = window->geometry();
    if (place.right() > area.right())
        place.moveRight(area.right());
    if (place.bottom() > area.bottom())
        place.moveBottom(area.bottom());
    if (place.left() < area.left())
        place.moveLeft(area.left());
    if (place.top() < area.top())
        place.moveTop(area.top());
    window->move(place.topLeft());
}

// A window given no place of its own opens over the middle of the main window rather than where
// the desktop would put it, which may be partly off the screen.
void HelpWindows::placeOverMainWindow(QWidget* window)
{
    if (!mdiArea_ && mainWindow_)
        CentreWindow(window, mainWindow_->frameGeometry());
}

std::vector<shell::PrintedLine> HelpWindows::readRules(std::size_t maxLines) const
{
    // Only the start of the text can show on the viewer's fixed surface.
    const DataFile rules =
        ReadFileStart(folder_ + FromLatin1(viewerSettings_.fileName), shell::MaxShownRulesBytes);
    if (rules.status != DataFile::Status::Read)
        return {shell::UnreadableRulesLine(viewerSettings_.fileName, viewerSettings_.format)};
    return shell::PrintRules(rules.bytes, viewerSettings_.format, maxLines);
}

void HelpWindows::openRules()
{
    if (viewerWindow_) {
        bringToFront(viewerWindow_);
        return;
    }
    auto* viewer = new RulesViewer(viewerSettings_);
    viewer->setLines(readRules(viewer->lineCapacity()));
    connect(viewer, &RulesViewer::closeClicked, this, &HelpWindows::unloadViewer);
    viewer_ = viewer;
    viewerWindow_ = makeWindow(viewer, viewerSettings_.fixedBorder);

    switch (viewerSettings_.placement) {
    case shell::ViewerPlacement::Default:
        placeOverMainWindow(viewerWindow_);
        break;
    case shell::ViewerPlacement::Top:
        // The document area places a new child when it is first shown; the top is set after that.
        viewerWindow_->show();
        viewerWindow_->move(viewerWindow_->x(), 0);
        break;
    case shell::ViewerPlacement::BelowMainWindow:
        if (mainWindow_)
            PlaceWindow(viewerWindow_, mainWindow_->pos() + QPoint(0, Px(600)));
        break;
    }
    bringToFront(viewerWindow_);
    keepInsideArea(viewerWindow_);
}

void HelpWindows::openAbout()
{
    if (aboutWindow_) {
        bringToFront(aboutWindow_);
        return;
    }
    auto* about = new AboutBox(program_);
    connect(about, &AboutBox::okClicked, this, &HelpWindows::pressOk);
    about_ = about;
    aboutWindow_ = makeWindow(about, true);
    if (aboutSettings_.placement == shell::AboutPlacement::BesideMainWindow && mainWindow_)
        PlaceWindow(aboutWindow_, mainWindow_->pos() + QPoint(Px(300), Px(600)));
    else
        placeOverMainWindow(aboutWindow_);
    bringToFront(aboutWindow_);
    keepInsideArea(aboutWindow_);
    about->okButton()->setFocus();
}

QWidget* HelpWindows::detachViewer()
{
    QWidget* window = viewerWindow_;
    if (!window)
        return nullptr;
    viewer_ = nullptr;
    viewerWindow_ = nullptr;
    window->removeEventFilter(this);
    if (viewerSettings_.closesAboutBox)
        unloadAbout();
    return window;
}

QWidget* HelpWindows::detachAbout()
{
    QWidget* window = aboutWindow_;
    if (!window)
        return nullptr;
    about_ = nullptr;
    aboutWindow_ = nullptr;
    window->removeEventFilter(this);
    if (aboutSettings_.closesViewer)
        unloadViewer();
    return window;
}

void HelpWindows::unloadViewer()
{
    if (QWidget* window = detachViewer())
        window->close();
}

void HelpWindows::unloadAbout()
{
    if (QWidget* window = detachAbout())
        window->close();
}

// A close box (or the main window's document area closing its children): the window closes by
// itself, so only its unload handler is left to run.
bool HelpWindows::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Close) {
        if (watched == viewerWindow_)
            detachViewer();
        else if (watched == aboutWindow_)
            detachAbout();
    }
    return QObject::eventFilter(watched, event);
}

void HelpWindows::showGameWindow()
{
    if (!gameWindow_)
        return;
    gameWindow_->show();
    gameWindow_->raise();
    for (QWidget* w = gameWindow_->parentWidget(); w; w = w->parentWidget()) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) {
            sub->show();
            if (mdiArea_)
                mdiArea_->setActiveSubWindow(sub);
            return;
        }
    }
    gameWindow_->window()->raise();
}

void HelpWindows::pressOk()
{
    if (aboutSettings_.ok == shell::AboutOk::ShowGameWindow) {
        showGameWindow();
        unloadViewer();
    }
    unloadAbout();
}

} // namespace shell::ui
