/*
 * Writes the current game to a file and turns a chosen file back into a board that can be replayed
 * step by step. Opening runs from the chooser's answer through reading and parsing to the status
 * strip, the move list, the window's parameters and colours, and last the build of the board. The
 * replay filled on the way is what the scroll bar then steps through, one handler call per change
 * of the bar. Files that cannot be written or read are reported in a message before the identifier
 * or the board changes.
 */
#include "chipchain/ui/SavedGames.h"

#include "chipchain/model/SavedGameBoard.h"
#include "chipchain/model/SavedGameFile.h"
#include "chipchain/ui/BoardView.h"
#include "chipchain/ui/LattrixWindow.h"
#include "chipchain/ui/StatusStrip.h"
#include "shell/model/GameId.h"
#include "shell/model/GameName.h"
#include "shell/model/Text.h"
#include "shell/ui/Dialogs.h"
#include "shell/ui/Files.h"
#include "shell/ui/MessagePath.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>

namespace chipchain::ui {

namespace {

using shell::ui::FromLatin1;

const QString SaveTitle = QStringLiteral("Save");
const QString SaveAsTitle = QStringLiteral("Save As");
const QString OpenTitle = QStringLiteral("Open");

// A line of List2: step, chip, from cell and to cell, "001 03 045 034".
std::string MoveLine(int step, const LoggedMove& move)
{
    return shell::FormatNumber(step, "000") + " " + shell::FormatNumber(move.chip, "00") + " " +
           shell::FormatNumber(move.from, "000") + " " + shell::FormatNumber(move.to, "000");
}

} // namespace

SavedGames& SavedGames::of(LattrixWindow* window)
{
    // The window's direct children serve as the register: the empty name matches by type alone, so
    // a second call finds the object made by the first.
    if (auto* games = window->findChild<SavedGames*>(QString(), Qt::FindDirectChildrenOnly))
        return *games;
    // The window is the parent and deletes the object; callers get a reference and never own it.
    return *new SavedGames(window);
}

SavedGames::SavedGames(LattrixWindow* window)
    : QObject(window)
    , window_(window)
    , chooser_(
          new shell::ui::SavedGameChooser(shell::ui::ChooserVariant::lattrix(), window->folder(), window))
{
    connect(chooser_, &shell::ui::SavedGameChooser::answered, this, &SavedGames::openChosen);
    // The status strip must exist before the first use of this class, because its scroll bar is
    // connected here.
    connect(window_->statusStrip()->scrollBar(), &QScrollBar::valueChanged, this, &SavedGames::replayChange);
}

QString SavedGames::pathOf(const std::string& name) const
{
    // No separator is added, so folderIn has to end with one. Blanks around the name are dropped
    // for the file alone: " ab " is stored as "ab" plus the extension, while save gives the window
    // the name untrimmed.
    return chooser_->variant().folderIn(window_->folder()) + FromLatin1(shell::Trim(name)) +
           chooser_->variant().extension;
}

void SavedGames::message(const QString& title, const QString& text) const
{
    shell::ui::Dialogs::current().critical(window_, title, text);
}

void SavedGames::save(int index)
{
    const QString title = index == 1 ? SaveAsTitle : SaveTitle;
    std::string name = window_->gameId();
    if (index == 1) {
        const QString typed = shell::ui::Dialogs::current().inputBox(
            window_, QStringLiteral("Type Game ID: "), title, FromLatin1(name));
        // Latin-1 takes one byte for a character, so the size tested below is the number of
        // characters.
        const std::optional<std::string> latin1 = shell::ui::TypedLatin1(typed);
        if (!latin1) {
            message(title,
                    QStringLiteral("\"%1\" cannot name a saved game: it holds a character that the game "
                                   "files cannot keep.")
                        .arg(typed));
            return;
        }
        // The identifier names the file, and no file name holds more.
        if (latin1->size() > shell::MaxGameIdLength) {
            message(title,
                    QStringLiteral("A Game ID may hold at most %1 characters.").arg(shell::MaxGameIdLength));
            return;
        }
        name = *latin1;
    }
    // An empty answer, or Save while the window has no identifier: nothing is written and no
    // message appears.
    if (name.empty())
        return;
    // The name is put between the folder and the extension: it must not lead out of the folder,
    // and blanks alone would leave the extension alone, which the chooser lists as an empty line.
    if (!shell::NamesFileInFolder(name) || shell::Trim(name).empty()) {
        message(title,
                QStringLiteral("\"%1\" cannot name a saved game: a game ID may not be blanks alone, hold "
                               "\"/\", \"\\\" or control characters, nor be \".\" or \"..\".")
                    .arg(FromLatin1(name)));
        return;
    }

    // The game takes the new name only once it is saved under it.
    const QString path = pathOf(name);
    const std::string bytes = FormatSavedGameFile(SavedGameOf(window_->board(), window_->colors()));
    // This text stands for a failed mkpath: the write is then skipped and cannot put its own
    // reason here. An existing folder counts as success.
    QString why = QStringLiteral("the folder could not be made");
    if (!QDir().mkpath(chooser_->variant().folderIn(window_->folder())) ||
        !shell::ui::WriteFileAtomically(path, bytes, &why)) {
        message(title, QStringLiteral("The game could not be saved in %1: %2.")
                           .arg(shell::ui::MessagePath(path, window_), why));
        return;
    }
    window_->setGameId(name);
}

void SavedGames::open()
{
    // A chooser that waits already only comes to the front.
    if (!chooser_->waiting())
        window_->stopClock();
    // The answer comes later through the answered signal, so nothing after this call may count on
    // a choice.
    chooser_->load();
}

void SavedGames::openChosen(shell::ui::ChooserCode code, const QString& name)
{
    if (code != shell::ui::ChooserCode::Ok)
        return;
    // Listed names are Latin-1 already.
    const std::string id = shell::ui::ToLatin1(name);
    const std::optional<SavedGame> game = readGame(id);
    if (!game)
        return; // the current game stays as it was
    // The order matters from here on. showLoaded fills the replay, whose count ReBuiltSaved needs
    // for the bar; ReBuiltSaved sets the parameters and setLoadedBoard the identifier and cell
    // colours that buildBoard takes; the starting chips go on the finished board, which is then
    // shown again.
    showLoaded(*game);
    ReBuiltSaved(*game);
    window_->setLoadedBoard(id, game->boardBytes);
    window_->buildBoard();
    PutStartChips(window_->board(), game->chipStart);
    window_->boardView()->showBoard(window_->board());
}

// Every failure, be it size, reading or parsing, has shown its own message by the time the empty
// result is returned, so the caller just stops.
std::optional<SavedGame> SavedGames::readGame(const std::string& name)
{
    const QString path = pathOf(name);
    const QString shown = QDir::toNativeSeparators(path);
    const shell::ui::DataFile file = shell::ui::ReadDataFile(path, MaxSavedGameFileBytes);
    if (file.status == shell::ui::DataFile::Status::TooLarge) {
        message(OpenTitle,
                QStringLiteral("The saved game %1 is damaged: it is larger than a saved game can be.")
                    .arg(shown));
        return std::nullopt;
    }
    if (file.status != shell::ui::DataFile::Status::Read) {
        message(OpenTitle, QStringLiteral("The saved game %1 could not be read.").arg(shown));
        return std::nullopt;
    }
    auto parsed = ParseSavedGameFile(file.bytes);
    if (const auto* error = std::get_if<SavedGameError>(&parsed)) {
        message(OpenTitle,
                QStringLiteral("The saved game %1 is damaged: %2.").arg(shown, FromLatin1(error->reason)));
        return std::nullopt;
    }
    // Moved out of the variant, which spares a copy of the board and the moves.
    return std::get<SavedGame>(std::move(parsed));
}

void SavedGames::showLoaded(const SavedGame& game)
{
    StatusStrip* strip = window_->statusStrip();
    const GameParameters& p = game.params;
    strip->label(0)->setText(QStringLiteral("Rows: %1").arg(p.Rows));
    strip->label(1)->setText(QStringLiteral("Cols: %1").arg(p.Cols));
    strip->label(2)->setText(QStringLiteral("Colors: %1").arg(p.Colors));
    strip->label(3)->setText(QStringLiteral("Chips: %1").arg(p.Chips));
    strip->label(5)->setText(QStringLiteral("Time: 00:00:00"));
    // The replay controls are switched on here, once a game has been read and parsed.
    strip->positionText()->setEnabled(true);
    strip->scrollBar()->setEnabled(true);

    QListWidget* list2 = window_->moveList();
    list2->clear();
    // Steps count from 1 in the list: moves[0] is shown as 001.
    for (std::size_t s = 0; s < game.moves.size(); ++s)
        list2->addItem(FromLatin1(MoveLine(static_cast<int>(s) + 1, game.moves[s])));

    // Must come before ReBuiltSaved, which takes the bar's range from the replay's count.
    replay_.load(game.moves);
    strip->positionText()->setText(FromLatin1(replay_.positionText()));
}

void SavedGames::ReBuiltSaved(const SavedGame& game)
{
    window_->setParams(game.params);
    TakeLoadedMoves(window_->board(), game.moves);
    for (int c = 0; c < static_cast<int>(game.colors.size()); ++c)
        window_->setColor(c, game.colors[static_cast<std::size_t>(c)]);
    // Set by the program, not by the player: no replay step.
    QScrollBar* bar = window_->statusStrip()->scrollBar();
    // Without the blocker, resetting a bar left at 5 would send valueChanged, and replayChange
    // would play a step on the board and mark the slider as used. It holds until the method
    // returns.
    const QSignalBlocker blocker(bar);
    // One position more than there are moves: 12 moves give 0 to 12, with 0 standing before the
    // first.
    bar->setRange(0, replay_.count());
    bar->setValue(0);
}

void SavedGames::replayChange(int value)
{
    // The replay decides what the change means from the new position, whether the clock runs and
    // whether the slider was used before. That last flag is read here before the end of this
    // method sets it.
    const Replay::Step step =
        replay_.change(value, window_->clock()->isActive(), window_->replaySliderUsed() == 1);
    window_->statusStrip()->positionText()->setText(FromLatin1(replay_.positionText()));
    // With no direction the board stays as it is, and just the position text has been refreshed.
    if (step.direction != Replay::Direction::None) {
        Board& board = window_->board();
        const ReleaseResult result = PerformReplayStep(board, step);
        window_->statusStrip()->label(4)->setText(QStringLiteral("Steps: %1").arg(board.Steps));
        window_->boardView()->showBoard(board);
        // A replayed move can end the game just as a played one does.
        if (result.gameOver)
            window_->GameOver();
    }
    if (step.startClock)
        window_->startClock();
    // Set last, so that the first change after a reset still reaches the replay as unused.
    window_->setReplaySliderUsed(1);
}

} // namespace chipchain::ui
