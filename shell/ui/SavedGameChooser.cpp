#include "shell/ui/SavedGameChooser.h"

#include "shell/ui/GameFileList.h"
#include "shell/ui/ScreenFit.h"
#include "shell/ui/Twips.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>
#include <functional>

namespace shell::ui {

namespace {

constexpr double ClientWidth = 2010;
constexpr double ClientHeight = 2280;

void PlaceTwips(QWidget* widget, const QRectF& place)
{
    shell::ui::PlaceTwips(widget, place.left(), place.top(), place.width(), place.height());
}

} // namespace

// The window itself. It has no close box, but the system may still close it: that is Cancel.
class ChooserWindow : public QWidget {
public:
    ChooserWindow(QWidget* owner, std::function<void()> closed)
        : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint)
        , closed_(std::move(closed))
    {
    }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        event->ignore(); // the chooser unloads the window itself
        closed_();
    }

private:
    std::function<void()> closed_;
};

SavedGameChooser::SavedGameChooser(ChooserVariant variant, const QString& appDir, QWidget* mainWindow)
    : QObject(mainWindow)
    , variant_(std::move(variant))
    , folder_(variant_.folderIn(appDir))
    , mainWindow_(mainWindow)
{
    mainWindow_->installEventFilter(this);
}

SavedGameChooser::~SavedGameChooser()
{
    delete window_.data();
}

QWidget* SavedGameChooser::window() const
{
    return window_.data();
}

bool SavedGameChooser::load()
{
    if (waiting()) {
        window_->raise();
        window_->activateWindow();
        return false;
    }
    code_ = ChooserCode::Waiting;

    window_ = new ChooserWindow(mainWindow_, [this] { press(1); });
    window_->setObjectName(QStringLiteral("frmDriveDirFile"));
    window_->setWindowTitle(QStringLiteral("Games"));
    window_->setFixedSize(Px(ClientWidth), Px(ClientHeight));

    const QFont buttonFont = WidgetFont(QStringLiteral("Courier New"), 9.75, true);
    auto* frame = new QGroupBox(QStringLiteral(" List of Games"), window_);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFont(WidgetFont(QStringLiteral("MS Sans Serif"), 9.75, true, true));
    shell::ui::PlaceTwips(frame, 30, 90, 1905, 2055);

    list_ = new QListWidget(frame);
    list_->setObjectName(QStringLiteral("List1"));
    list_->setFont(buttonFont);
    list_->setSortingEnabled(false);
    shell::ui::PlaceTwips(list_, 90, 210, 1725, 1260);

    ok_ = new QPushButton(QStringLiteral("OK"), frame);
    ok_->setObjectName(QStringLiteral("Command1(0)"));
    ok_->setFont(buttonFont);
    PlaceTwips(ok_, variant_.okPlace);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), frame);
    cancel->setObjectName(QStringLiteral("Command1(1)"));
    cancel->setFont(buttonFont);
    PlaceTwips(cancel, variant_.cancelPlace);

    connect(ok_, &QPushButton::clicked, this, [this] { press(0); });
    connect(cancel, &QPushButton::clicked, this, [this] { press(1); });
    // A line selected, by the mouse or the keys; a list that only takes the focus selects nothing.
    connect(list_, &QListWidget::itemSelectionChanged, this, [this] {
        if (!list_->selectedItems().isEmpty())
            ok_->setEnabled(true);
    });

    place();
    window_->show();
    window_->raise();
    window_->activateWindow();

    list_->addItems(SavedGameNames(folder_, variant_.extension));
    ok_->setEnabled(false);
    return true;
}

void SavedGameChooser::place()
{
    // Over the middle of the main window, as the system opens an owned window; lattrix then lines
    // the left edges up.
    const QRect main = mainWindow_->frameGeometry();
    QPoint at(main.center().x() - window_->width() / 2, main.center().y() - window_->height() / 2);
    if (variant_.leftWithMainWindow)
        at.setX(main.left());
    PlaceWindow(window_, at);
}

void SavedGameChooser::press(int index)
{
    if (!waiting())
        return;
    QString name;
    if (index == 0) {
        const QList<QListWidgetItem*> selected = list_->selectedItems();
        if (selected.isEmpty())
            return;
        name = selected.first()->text();
    }
    code_ = index == 0 ? ChooserCode::Ok : ChooserCode::Cancel;
    unload();
    emit answered(code_, name);
}

void SavedGameChooser::unload()
{
    // Called from the window's own buttons: it goes once their handlers are done.
    window_->hide();
    window_->deleteLater();
    window_.clear();
    list_ = nullptr;
    ok_ = nullptr;
}

bool SavedGameChooser::eventFilter(QObject* watched, QEvent* event)
{
    // The main window closed or hidden by the program ends the wait; the system minimising it (a
    // spontaneous hide) does not. The answer waits for the event loop: a main window that is being
    // destroyed takes the chooser with it before then, and gets no answer half gone.
    if (watched == mainWindow_ && event->type() == QEvent::Hide && !event->spontaneous() && waiting()) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!mainWindow_->isVisible())
                    press(1);
            },
            Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace shell::ui
