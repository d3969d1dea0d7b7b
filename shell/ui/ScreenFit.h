#pragma once

#include <QPoint>
#include <QRect>
#include <QScrollArea>
#include <QSize>

class QMainWindow;

// The games' windows were laid out for one screen of 96 dpi; on a smaller screen, or at a larger
// display scale, they are kept where the player can reach them. Every place or centre of a window
// goes through here.
namespace shell::ui {

// Where a frame wanted at `frame` goes: moved as little as keeps it inside `available`; a frame
// wider or taller than the area keeps its left or top edge on the area's, so that the title bar
// and the menu bar stay in reach.
QPoint FitFrame(const QRect& frame, const QRect& available);

// The area of the screen that a top-level window may use.
QRect AvailableArea(const QWidget* window);

// While one lives, every window takes `area` for its screen's available area: tests run on one
// screen of a fixed size and try others this way.
class ScopedScreenArea {
public:
    explicit ScopedScreenArea(const QRect& area);
    ~ScopedScreenArea();
    ScopedScreenArea(const ScopedScreenArea&) = delete;
    ScopedScreenArea& operator=(const ScopedScreenArea&) = delete;

private:
    QRect previous_;
};

// Moves a top-level window so that its frame's top-left is at `topLeft`, or as near to it as keeps
// the frame on the screen. Before the window is first shown its frame is not known yet; the frame
// of the window that owns it stands in.
void PlaceWindow(QWidget* window, QPoint topLeft);
// Centres a window's frame on `area` (the screen, or another window's frame), kept on the screen.
void CentreWindow(QWidget* window, const QRect& area);
// Moves a window in when its frame reaches past the screen's available area.
void KeepOnScreen(QWidget* window);
// A window size (frame excluded) cut to what the screen's available area leaves after the frame.
QSize SizeOnScreen(const QWidget* window, QSize size);

// A main window's client area. It keeps the size laid out for it; when the screen leaves the
// window less room than that, the window is cut to the screen and the client scrolls inside it,
// so that every part of it can still be seen and used.
class ScreenFitClient : public QScrollArea {
public:
    enum class Sizing { Free, Fixed };

    // Becomes the window's central widget, holding `client`. A fixed window cannot be sized by
    // the player.
    ScreenFitClient(QMainWindow* window, QWidget* client, Sizing sizing = Sizing::Free);

    // Sizes the window as QWidget::resize would, frame excluded and menu bar included, cut to the
    // screen.
    void resizeWindow(QSize size);
    // The same for a size that includes the window's frame.
    void resizeFrame(QSize outer);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fit();
    void fitClient();

    QMainWindow* window_;
    QWidget* client_;
    Sizing sizing_;
    QSize wanted_;
    QSize laidOut_;
    bool frameIncluded_ = false;
    QSize frameUsed_{-1, -1};
    bool fitting_ = false;
};

} // namespace shell::ui
