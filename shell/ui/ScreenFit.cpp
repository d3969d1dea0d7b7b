#include "shell/ui/ScreenFit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QStyle>
#include <algorithm>

namespace shell::ui {

namespace {

int FitSpan(int start, int length, int areaStart, int areaLength)
{
    if (start + length > areaStart + areaLength)
        start = areaStart + areaLength - length;
    return std::max(start, areaStart);
}

QMargins MarginsOf(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

// A window not shown yet has no frame; it will get the one its owner has.
QMargins FrameMargins(const QWidget* window)
{
    QMargins margins = MarginsOf(window);
    if (margins.isNull() && !window->isVisible() && window->parentWidget())
        margins = MarginsOf(window->parentWidget()->window());
    return margins;
}

} // namespace

QPoint FitFrame(const QRect& frame, const QRect& available)
{
    return {FitSpan(frame.x(), frame.width(), available.x(), available.width()),
            FitSpan(frame.y(), frame.height(), available.y(), available.height())};
}

namespace {
QRect standIn;
} // namespace

ScopedScreenArea::ScopedScreenArea(const QRect& area)
    : previous_(standIn)
{
    standIn = area;
}

ScopedScreenArea::~ScopedScreenArea()
{
    standIn = previous_;
}

QRect AvailableArea(const QWidget* window)
{
    if (standIn.isValid())
        return standIn;
    QScreen* screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void PlaceWindow(QWidget* window, QPoint topLeft)
{
    const QRect frame(topLeft, window->size().grownBy(FrameMargins(window)));
    window->move(FitFrame(frame, AvailableArea(window)));
}

void CentreWindow(QWidget* window, const QRect& area)
{
    const QSize frame = window->size().grownBy(FrameMargins(window));
    PlaceWindow(window, QPoint(area.x() + (area.width() - frame.width()) / 2,
                               area.y() + (area.height() - frame.height()) / 2));
}

void KeepOnScreen(QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const QPoint place = FitFrame(frame, AvailableArea(window));
    if (place != frame.topLeft())
        window->move(place);
}

QSize SizeOnScreen(const QWidget* window, QSize size)
{
    const QMargins frame = FrameMargins(window);
    return size.boundedTo(AvailableArea(window).size().shrunkBy(frame));
}

ScreenFitClient::ScreenFitClient(QMainWindow* window, QWidget* client, Sizing sizing)
    : QScrollArea(window)
    , window_(window)
    , client_(client)
    , sizing_(sizing)
{
    setFrameShape(QFrame::NoFrame);
    // The client's own controls take the keys, as they did before it could scroll.
    setFocusPolicy(Qt::NoFocus);
    setWidget(client);
    window->setCentralWidget(this);
    window->installEventFilter(this);
}

void ScreenFitClient::resizeWindow(QSize size)
{
    wanted_ = size;
    frameIncluded_ = false;
    fit();
}

void ScreenFitClient::resizeFrame(QSize outer)
{
    wanted_ = outer;
    frameIncluded_ = true;
    fit();
}

void ScreenFitClient::fit()
{
    // A maximized window keeps the size the desktop gave it.
    if (!wanted_.isValid() || (window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        fitClient();
        return;
    }
    const QSize frame = window_->frameGeometry().size() - window_->size();
    frameUsed_ = frame;
    const QSize size = frameIncluded_ ? wanted_ - frame : wanted_;
    int bar = 0;
    if (QWidget* menu = window_->menuWidget(); menu && !menu->isHidden()) {
        bar = menu->heightForWidth(size.width());
        if (bar < 0)
            bar = menu->sizeHint().height();
    }
    laidOut_ = size - QSize(0, bar);
    // A side cut to the screen brings its scroll bar, which takes room across the other side:
    // that side gets the room back where the screen has it, so that only the cut side scrolls.
    QSize room = size;
    const QSize cut = SizeOnScreen(window_, size);
    const int barWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    if (cut.height() < size.height())
        room.rwidth() += barWidth;
    if (cut.width() < size.width())
        room.rheight() += barWidth;
    const QSize fitted = SizeOnScreen(window_, room);
    fitting_ = true;
    if (sizing_ == Sizing::Fixed)
        window_->setFixedSize(fitted);
    else
        window_->resize(fitted);
    fitting_ = false;
    fitClient();
    if (window_->isVisible())
        KeepOnScreen(window_);
}

void ScreenFitClient::fitClient()
{
    // Measured against the whole area, not the viewport: bars shown for a larger client would
    // otherwise keep themselves.
    const QSize whole = size();
    if (!laidOut_.isValid() || (laidOut_.width() <= whole.width() && laidOut_.height() <= whole.height()))
        client_->resize(whole);
    else
        client_->resize(laidOut_.expandedTo(viewport()->size()));
}

void ScreenFitClient::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    fitClient();
}

bool ScreenFitClient::eventFilter(QObject* watched, QEvent* event)
{
    // The desktop puts its frame on after the window was sized and placed without it, and may
    // change it; the frame is known by the time the window is first activated.
    const QEvent::Type type = event->type();
    if (watched == window_ && !fitting_ &&
        (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show ||
         type == QEvent::WindowActivate) &&
        wanted_.isValid() && window_->frameGeometry().size() - window_->size() != frameUsed_)
        fit();
    return QScrollArea::eventFilter(watched, event);
}

} // namespace shell::ui
