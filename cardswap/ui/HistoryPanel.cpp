/*
 * Shows the list of stored games that Open and Save As share, as widgets laid over the parent. The
 * widgets are built once and stay hidden until showForOpen or showForSaveAs calls showList, which
 * reads History1.hst into lines_ and records_ and makes one row per record. listMode_ then decides
 * what a click means: in Open a row click closes the list and emits opened, while in Save As the
 * OK button checks the typed identifier for duplicates and rewrites the history from the same
 * snapshot. shown_ guards row clicks, OK and Cancel, so they do nothing while no list is up.
 */
#include "cardswap/ui/HistoryPanel.h"

#include "shell/ui/Latin1Input.h"

#include "shell/model/Text.h"
#include "shell/ui/CursorFiles.h"
#include "shell/ui/Dialogs.h"
#include "shell/ui/Files.h"
#include "shell/ui/FrameBack.h"
#include "shell/ui/Twips.h"

#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace cardswap::ui {

using shell::ui::ColorValue;
using shell::ui::FromLatin1;
using shell::ui::PlaceTwips;
using shell::ui::Px;
using shell::ui::ToLatin1;
using shell::ui::WidgetFont;

namespace {

constexpr unsigned HeadingBack = 0x0080FF;
constexpr unsigned OddRowBack = 0xC0E0FF; // also Picture2's back colour
constexpr unsigned EvenRowBack = 0x80C0FF;
// In twips, 20 to the point: 210 gives a row 10.5 points for its 8.25-point type.
constexpr double RowHeight = 210;
constexpr double RowWidth = 8775;

const char* const Heading0 =
    "  Game        Date    Best       Last     Author        Best        Last    Author";
const char* const Heading1 =
    "  ID        Created  Score     Modified                 Time      Modified     ";

// Where each edition puts the panel on its table, in twips.
struct PanelPlaces {
    double headingLeft, heading0Top, heading1Top;
    double frame2Left, frame2Top, frame2Height;
    double pictureLeft, pictureTop;
    double frame3Left, frame3Top;
};

// The values follow the field order of PanelPlaces. In all three sets the second heading starts
// 180 twips below the first, though a heading is 195 high, so the strips overlap by 15; the second
// one also reaches 15 twips into Frame2. raiseAll's order settles which of them shows.
PanelPlaces PlacesOf(Edition edition)
{
    switch (edition) {
    case Edition::PellowOne:
        return {660, 540, 720, 630, 900, 4725, 30, 0, 630, 5580};
    case Edition::Murrel:
        return {690, -60, 120, 690, 300, 4005, 30, 30, 690, 4230};
    case Edition::Pellow:
        break;
    }
    return {690, 30, 210, 690, 390, 4005, 30, 30, 690, 4410};
}

// Sets two palette roles because labels and plain widgets fill with Window, while a line edit
// fills its text area with Base.
void SetBack(QWidget* widget, unsigned colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, ColorValue(colour));
    palette.setColor(QPalette::Base, ColorValue(colour));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace

// One row of the list, Text1(i): a read-only box without border that reports clicks and the
// mouse moving over it.
class HistoryRow : public QLineEdit {
public:
    explicit HistoryRow(QWidget* parent)
        : QLineEdit(parent)
    {
        setReadOnly(true);
        setFrame(false);
        setTextMargins(0, 0, 0, 0);
        setContentsMargins(0, 0, 0, 0);
        setFont(WidgetFont(QStringLiteral("Courier New"), 8.25));
        // Without tracking, Qt sends move events only while a button is held, and onMouseMove
        // would miss plain hovering.
        setMouseTracking(true);
        setFocusPolicy(Qt::NoFocus);
    }

    std::function<void()> onClick;
    std::function<void()> onMouseMove;

protected:
    void mouseMoveEvent(QMouseEvent* event) override
    {
        QLineEdit::mouseMoveEvent(event);
        if (onMouseMove)
            onMouseMove();
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QLineEdit::mouseReleaseEvent(event);
        // A press that is dragged off the row and released outside it does not count as a click.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onClick)
            onClick(); // may hide the list: nothing of the row is used after this
    }
};

// appDir must end with a separator, since file names are appended to it directly. parent is the
// surface the widgets lie on, their owner and the owner of this object, and the dialogs open over
// it.
HistoryPanel::HistoryPanel(Edition edition, const QString& appDir, GameSource game, QWidget* parent)
    : QObject(parent)
    , edition_(edition)
    , appDir_(appDir)
    , game_(std::move(game))
    , parent_(parent)
{
    const PanelPlaces at = PlacesOf(edition);
    const QFont listFont = WidgetFont(QStringLiteral("Courier New"), 8.25);
    const QFont stripFont = WidgetFont(QStringLiteral("Courier New"), 9.75, true);

    auto heading = [&](const char* name, const char* text, double top) {
        auto* label = new QLabel(QString::fromLatin1(text), parent);
        label->setObjectName(QString::fromLatin1(name));
        label->setFont(listFont);
        SetBack(label, HeadingBack);
        PlaceTwips(label, at.headingLeft, top, 8805, 195);
        label->hide();
        return label;
    };
    heading0_ = heading("Label3(0)", Heading0, at.heading0Top);
    heading1_ = heading("Label3(1)", Heading1, at.heading1Top);

    frame2_ = new QFrame(parent);
    frame2_->setObjectName(QStringLiteral("Frame2"));
    frame2_->setFrameStyle(QFrame::Box | QFrame::Plain);
    PlaceTwips(frame2_, at.frame2Left, at.frame2Top, 8835, at.frame2Height);
    shell::ui::PaintFrameBack(frame2_);
    frame2_->hide();

    // The rows scroll inside the frame once there are more than it shows.
    scroll_ = new QScrollArea(frame2_);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The area stretches Picture2 to its viewport but never below its minimum height, so that
    // minimum, set in showList, is what brings up the scroll bar.
    scroll_->setWidgetResizable(true);
    // Murrel's and Pellow's list is 4005 - 30 - 30 = 3945 twips high, room for 18 full rows of
    // 210; PellowOne's is 4725 - 0 - 30 = 4695, room for 22.
    PlaceTwips(scroll_, at.pictureLeft, at.pictureTop, 8835 - at.pictureLeft,
               at.frame2Height - at.pictureTop - 30);
    // Made without a parent because setWidget below hands it to the scroll area, which then owns
    // it.
    picture2_ = new QWidget;
    picture2_->setObjectName(QStringLiteral("Picture2"));
    SetBack(picture2_, OddRowBack);
    scroll_->setWidget(picture2_);

    // Stays hidden and is not in rows_; it holds index 0, so the visible rows count from 1.
    template_ = new HistoryRow(picture2_);
    template_->setObjectName(QStringLiteral("Text1(0)"));
    PlaceTwips(template_, 0, 0, RowWidth, RowHeight);
    template_->hide();

    frame3_ = new QFrame(parent);
    frame3_->setObjectName(QStringLiteral("Frame3"));
    frame3_->setFrameStyle(QFrame::Box | QFrame::Plain);
    PlaceTwips(frame3_, at.frame3Left, at.frame3Top, 8835, 645);
    shell::ui::PaintFrameBack(frame3_);
    frame3_->hide();

    label4_ = new QLabel(QStringLiteral("Game ID:"), frame3_);
    label4_->setObjectName(QStringLiteral("Label4"));
    label4_->setFont(stripFont);
    PlaceTwips(label4_, 210, 240, 1035, 255);

    text2_ = new QLineEdit(frame3_);
    text2_->setObjectName(QStringLiteral("Text2"));
    text2_->setFont(stripFont);
    PlaceTwips(text2_, 1320, 150, 1845, 375);
    shell::ui::RefuseNonLatin1(text2_, QStringLiteral("Game ID"));
    // textChanged also fires when setIdentifierText changes the text, so a new identifier from the
    // window reaches the menu caption by this path too.
    connect(text2_, &QLineEdit::textChanged, this, [this](const QString& text) {
        emit idCaptionChanged(QStringLiteral("Game ID: ") + FromLatin1(shell::Trim(ToLatin1(text))));
    });

    ok_ = new QPushButton(QStringLiteral("OK"), frame3_);
    ok_->setObjectName(QStringLiteral("Command2(0)"));
    ok_->setFont(stripFont);
    PlaceTwips(ok_, 5190, 150, 945, 375);
    connect(ok_, &QPushButton::clicked, this, &HistoryPanel::pressOk);

    cancel_ = new QPushButton(QStringLiteral("Cancel"), frame3_);
    cancel_->setObjectName(QStringLiteral("Command2(1)"));
    cancel_->setFont(stripFont);
    PlaceTwips(cancel_, 6210, 150, 975, 375);
    connect(cancel_, &QPushButton::clicked, this, &HistoryPanel::pressCancel);
}

QString HistoryPanel::identifierText() const
{
    return text2_->text();
}

void HistoryPanel::setIdentifierText(const QString& text)
{
    text2_->setText(text);
    // The box shows the start of its text: a stored identifier's trailing blanks would otherwise
    // scroll its first letter out of view.
    text2_->setCursorPosition(0);
}

bool HistoryPanel::showForSaveAs()
{
    // A list already up stays in the mode it was opened in and is only brought forward. The false
    // result tells the caller that no new list was started.
    if (shown_) {
        raiseAll();
        return false;
    }
    if (!showList(false))
        return false;
    saveAsWait_ = 1;
    return true;
}

bool HistoryPanel::showForOpen()
{
    if (shown_) {
        raiseAll();
        return false;
    }
    if (!showList(true))
        return false;
    openListWait_ = 1;
    return true;
}

bool HistoryPanel::showList(bool forOpen)
{
    // The snapshot: rows, the duplicate search and row clicks all work on what the list shows.
    const shell::ui::DataFile history =
        shell::ui::ReadDataFile(appDir_ + QStringLiteral("History1.hst"), MaxHistoryBytes);
    // Checked before anything is changed, so a failed read leaves the rows, records and mode as
    // they were.
    if (history.unreadable() || !FitsHistory(history.bytes)) {
        // Taken for an empty history, the next Save As would write one game over all of them.
        shell::ui::Dialogs::current().critical(
            parent_, forOpen ? QStringLiteral("Open") : QStringLiteral("Save As"),
            QStringLiteral("History1.hst is there but cannot be read, so the stored games cannot be "
                           "listed. Nothing has been written over it."));
        return false;
    }
    unloadRows();
    listMode_ = forOpen;
    lines_ = HistoryLines(history.bytes);
    records_ = ReadRecords(lines_, edition_);
    shell::ui::WriteFileAtomically(appDir_ + QStringLiteral("History2.hst"), FormatHistory(lines_));

    std::vector<HistoryRecord> records;
    records.reserve(records_.size());
    for (const StoredRecord& stored : records_)
        records.push_back(stored.record);
    const std::vector<std::string> texts = ListRows(records);
    // Row i stands for records_[i - 1], and clickRow relies on it: the rows must stay in the order
    // of the records. Row 3, for example, lies at (3 - 1) * 210 = 420 twips and has the odd
    // colour.
    for (std::size_t k = 0; k < texts.size(); ++k) {
        const int i = static_cast<int>(k) + 1;
        auto* row = new HistoryRow(picture2_);
        row->setObjectName(QStringLiteral("Text1(%1)").arg(i));
        SetBack(row, i % 2 == 1 ? OddRowBack : EvenRowBack);
        PlaceTwips(row, 0, (i - 1) * RowHeight, RowWidth, RowHeight);
        row->setText(FromLatin1(texts[k]));
        row->setCursorPosition(0);
        row->onClick = [this, i] { clickRow(i); };
        row->onMouseMove = [this, i] { pointerOverRow(i); };
        row->show();
        rows_.push_back(row);
    }
    // 25 rows need 5250 twips, more than the 3945 of a Murrel list, so that list scrolls.
    picture2_->setMinimumHeight(Px(static_cast<double>(rows_.size()) * RowHeight));
    scroll_->verticalScrollBar()->setValue(0);

    // Open is answered by clicking a row, so only Cancel remains in the lower strip.
    label4_->setVisible(!forOpen);
    text2_->setVisible(!forOpen);
    ok_->setVisible(!forOpen);
    heading0_->show();
    heading1_->show();
    frame2_->show();
    frame3_->show();
    raiseAll();
    shown_ = true;
    return true;
}

void HistoryPanel::raiseAll()
{
    // The order matters where the places overlap: the last one raised lies on top. Murrel's Frame2
    // ends at 300 + 4005 = 4305, below Frame3's top at 4230, so Frame3 has to come after it, and
    // the headings come last to cover Frame2's upper edge.
    for (QWidget* widget : {static_cast<QWidget*>(frame2_), static_cast<QWidget*>(frame3_),
                            static_cast<QWidget*>(heading0_), static_cast<QWidget*>(heading1_)})
        widget->raise();
}

void HistoryPanel::hideList()
{
    heading0_->hide();
    heading1_->hide();
    frame2_->hide();
    frame3_->hide();
    // Only the rows go; listMode_, lines_ and records_ keep their values, and pressCancel still
    // reads listMode_ after this call.
    unloadRows();
    shown_ = false;
}

void HistoryPanel::unloadRows()
{
    // A row may be unloaded from inside its own click.
    for (HistoryRow* row : rows_) {
        // Hidden at once, because deleteLater waits for the event loop. Clearing the handlers
        // keeps late mouse events from calling back with an index that is no longer valid.
        row->hide();
        row->onClick = nullptr;
        row->onMouseMove = nullptr;
        row->deleteLater();
    }
    rows_.clear();
    picture2_->setMinimumHeight(0);
}

void HistoryPanel::clickRow(int i)
{
    if (!shown_ || i < 1 || i > rowCount())
        return;
    // A copy, so the record handed to opened stays valid even if a receiver shows the list again
    // and refills records_.
    const HistoryRecord record = records_[static_cast<std::size_t>(i - 1)].record;
    const QString caption = QStringLiteral("Game ID: ") + FromLatin1(shell::RTrim(record.identifier));
    // In Save As a click only shows the row's identifier in the caption; the typed text is left
    // alone.
    if (!listMode_) {
        emit idCaptionChanged(caption);
        return;
    }
    setIdentifierText(FromLatin1(record.identifier));
    // Needed besides the text box's own signal, which stays silent when the box already held this
    // identifier.
    emit idCaptionChanged(caption);
    // The list is closed and its wait ended before opened goes out, since the window deals the
    // opened game inside that signal.
    hideList();
    openListWait_ = 0;
    emit opened(record);
}

void HistoryPanel::pressOk()
{
    if (!shown_ || listMode_)
        return;
    const std::optional<std::string> typed = shell::ui::StoredText(text2_, QStringLiteral("Game ID"));
    if (!typed)
        return; // the list stays for another identifier
    // 2 marks an OK being carried out; each exit below that leaves the list up sets it back to 1.
    saveAsWait_ = 2;
    const std::string id = RecordIdentifier(*typed);
    std::vector<std::size_t> replaced;
    // Asks once for each stored record with this identifier. With two of them, Yes then No
    // abandons the whole save, and neither is replaced.
    for (std::size_t line : FindDuplicates(records_, id)) {
        if (!shell::ui::Dialogs::current().askYesNo(parent_, FromLatin1(std::string(DuplicateTitle)),
                                                    FromLatin1(DuplicateQuestion(id)))) {
            saveAsWait_ = 1; // the list stays for another identifier
            return;
        }
        replaced.push_back(line);
    }
    // An empty result means the source has no game to give, as when the nick-name box yields no
    // player, and the list stays. With no source set, a default StoredGame is stored.
    const std::optional<StoredGame> game = game_ ? game_() : StoredGame{};
    if (!game) {
        saveAsWait_ = 1;
        return;
    }
    const HistoryRecord record = NewRecord(*typed, *game);
    // The new file is composed from the lines read when the list was shown, not from a fresh read,
    // so the indexes in replaced still fit. The list closes only once the write has succeeded.
    if (!shell::ui::WriteFileAtomically(appDir_ + QStringLiteral("History1.hst"),
                                        ComposeHistory(lines_, replaced, record, edition_))) {
        shell::ui::Dialogs::current().critical(
            parent_, QStringLiteral("Save As"),
            QStringLiteral("The game could not be stored in History1.hst."));
        saveAsWait_ = 1;
        return;
    }
    hideList();
    emit saved();
}

void HistoryPanel::pressCancel()
{
    if (!shown_)
        return;
    hideList();
    if (listMode_)
        openListWait_ = 0;
    else
        saveAsWait_ = 0;
    emit cancelled();
}

QString HistoryPanel::cursorFolder() const
{
    // PellowOne looks in the process's current directory, asked for at each call; the slash is
    // added because currentPath returns none at the end of a folder name.
    return edition_ == Edition::PellowOne ? QDir::currentPath() + QLatin1Char('/') : appDir_;
}

void HistoryPanel::pointerOverRow(int i)
{
    if (i < 1 || i > rowCount())
        return;
    // Neighbouring rows get different cursors, so the pointer changes as it passes from one row to
    // the next.
    const QString file = i % 2 == 1 ? QStringLiteral("H_NW.CUR") : QStringLiteral("H_NE.CUR");
    rows_[static_cast<std::size_t>(i - 1)]->setCursor(shell::ui::LoadCursorFile(cursorFolder() + file));
}

} // namespace cardswap::ui
