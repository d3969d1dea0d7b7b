// The saved games of the windral window: Save and Save As, Open, Edit Game List and their panels.
#include "hopmaze/model/CheckValues.h"
#include "hopmaze/model/GameFile.h"
#include "hopmaze/ui/BoardFrame.h"
#include "hopmaze/ui/SelectIdPanel.h"
#include "hopmaze/ui/TypeIdPanel.h"
#include "hopmaze/ui/WindralWindow.h"
#include "shell/model/GameName.h"
#include "shell/ui/Dialogs.h"
#include "shell/ui/EditListPanel.h"
#include "shell/ui/Files.h"
#include "shell/ui/GameFileList.h"
#include "shell/ui/PanelLook.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QTimer>

namespace hopmaze::ui {

using shell::ui::FromLatin1;

namespace {

const QString Extension = QStringLiteral(".wdg");
const QString MessageTitle = QStringLiteral("Windral");

QString BadName(const QString& name)
{
    return QStringLiteral("This Game ID can't name a game file: ") + name;
}

// A name of a saved game, as Latin-1, when it stays inside the folder; strict for a name that is
// written into a file's first line.
std::optional<std::string> FileName(const QString& name, bool written)
{
    // Either check failing gives nullopt, so callers have to test the result before they build a
    // path from it.
    std::optional<std::string> bytes = shell::ui::TypedLatin1(name);
    if (!bytes || !(written ? IsGameName(*bytes) : shell::NamesFileInFolder(*bytes)))
        return std::nullopt;
    return bytes;
}

// The saved games as the lists show them: each file's name trimmed of blanks, then without its
// extension.
QStringList ListedGames(const QString& folder)
{
    QStringList names;
    // The extension is put back before trimming so that blanks in front of it lie inside the
    // string and survive: "a " is listed as "a ", not as "a", and still names its file.
    for (const QString& name : shell::ui::SavedGameNames(folder, Extension))
        names << shell::ui::TrimBlanks(name + Extension).chopped(Extension.size());
    return names;
}

} // namespace

// Each panel is shown by one method and answered in another: saveGame(), openGame() and
// editGameList() return at once, and these signals carry the work on. The window stays usable in
// between, which is why those methods first test for a panel that still waits.
void WindralWindow::createPanels()
{
    typeId_ = new TypeIdPanel(frame1_);
    selectId_ = new SelectIdPanel(frame1_);
    editList_ =
        new shell::ui::EditListPanel(shell::ui::EditListPanelConfigFor(shell::Program::Windral), frame1_);
    connect(typeId_, &TypeIdPanel::answered, this, &WindralWindow::saveAsAnswered);
    connect(selectId_, &SelectIdPanel::answered, this, &WindralWindow::openAnswered);
    connect(editList_, &shell::ui::EditListPanel::finished, this, &WindralWindow::editAnswered);
}

QString WindralWindow::gamesFolder() const
{
    return folder_ + QStringLiteral("Games/");
}

void WindralWindow::saveGame(int index)
{
    if (!game_.board.built())
        return;
    // Plain Save writes under the current identifier without asking; the other index goes through
    // the panel.
    if (index == 0) {
        writeGame(game_.GameId);
        return;
    }
    // Choosing Save As again while the panel waits only brings it forward; a second ask() would
    // overwrite what has been typed.
    if (typeId_->SaveWait == 1) {
        typeId_->raise();
        return;
    }
    typeId_->ask(FromLatin1(game_.GameId));
}

void WindralWindow::saveAsAnswered()
{
    // Cancel leaves -1 here and ends the command with the identifier unchanged.
    if (typeId_->SaveWait != 0)
        return;
    const QString name = shell::ui::TrimBlanks(typeId_->typed());
    const std::optional<std::string> id = FileName(name, true);
    if (!id) {
        shell::ui::Dialogs::current().critical(this, MessageTitle, BadName(name));
        return;
    }
    // The menu bar keeps the old identifier until the next build.
    game_.GameId = *id;
    // GameId has changed by now, so a later plain Save goes to the new name as well.
    writeGame(*id);
}

// Both checks come before the folder is made or a file is written, so a refused game leaves
// nothing on disk. The result is true only after the write has succeeded.
bool WindralWindow::writeGame(const std::string& id)
{
    // An identifier read from an opened file is checked like a typed one.
    if (!FileName(FromLatin1(id), true)) {
        shell::ui::Dialogs::current().critical(this, MessageTitle, BadName(FromLatin1(id)));
        return false;
    }
    SavedGame game = game_.CurrentGame();
    // The argument decides both the identifier inside the file and the file's name, so the two
    // agree.
    game.id = id;
    // Open would refuse it, so it is not written.
    if (!SizeFitsSixteenBits(game.rows, game.startColumn, game.columns, game.moveCount())) {
        shell::ui::Dialogs::current().critical(
            this, MessageTitle,
            QStringLiteral(
                "The game cannot be saved: %1 hops on %2 columns are more than a saved game can hold.")
                .arg(game.moveCount())
                .arg(game.columns));
        return false;
    }
    const QString path = gamesFolder() + FromLatin1(id) + Extension;
    // mkpath() also succeeds when the folder already exists, so the first save creates it and
    // later ones pass through. If it fails, the || skips the write, and both failures share one
    // message.
    if (!QDir().mkpath(gamesFolder()) || !shell::ui::WriteFileAtomically(path, FormatGameFile(game))) {
        shell::ui::Dialogs::current().critical(this, MessageTitle,
                                               QStringLiteral("The game could not be written to ") + path);
        return false;
    }
    return true;
}

void WindralWindow::openGame()
{
    if (selectId_->OpenWait == 1) {
        selectId_->raise();
        return;
    }
    // The folder is read afresh for each opening, so games saved, renamed or deleted since the
    // last one show correctly.
    selectId_->ask(ListedGames(gamesFolder()));
}

void WindralWindow::openAnswered()
{
    if (selectId_->OpenWait != 0)
        return;
    const QString name = selectId_->chosen;
    // Reading uses the looser check: a file whose name could not be written as an identifier can
    // still be opened if the name stays inside the folder.
    const std::optional<std::string> file = FileName(name, false);
    const std::optional<std::string> bytes =
        file ? shell::ui::ReadFileBytes(gamesFolder() + FromLatin1(*file) + Extension, MaxGameFileBytes)
             : std::nullopt;
    // A bad name and a file that cannot be read both arrive here as nullopt and get the same
    // refusal.
    if (!bytes) {
        refuseGame(name);
        return;
    }
    const ReadGameFile read = ParseGameFile(*bytes);
    if (!read.game) {
        // The message names the identifier found in the file if parsing got that far, otherwise
        // the name chosen from the list.
        refuseGame(read.id ? FromLatin1(*read.id) : name);
        return;
    }
    timer1_->start();
    // Reached only after the file has been read and parsed, so a refused file leaves the game on
    // the board as it was.
    game_.Adopt(*read.game, random(), now());
    showBuild();
}

void WindralWindow::refuseGame(const QString& id)
{
    shell::ui::Dialogs::current().critical(
        this, QStringLiteral("Game ID = ") + id + QStringLiteral(":   Data Cancelled!"),
        QStringLiteral("The initial data of this sample are changed without the sanction! "));
}

void WindralWindow::editGameList()
{
    if (editList_->waiting()) {
        editList_->raise();
        return;
    }
    editList_->start(ListedGames(gamesFolder()));
}

void WindralWindow::editAnswered()
{
    // The panel only gathers the request; the files are changed here. 2 asks for a rename, 3 for a
    // deletion, and other values end without action.
    if (editList_->editWait() == 2)
        renameGame(editList_->oldName(), editList_->newName());
    else if (editList_->editWait() == 3)
        deleteGame(editList_->oldName());
}

void WindralWindow::renameGame(const QString& oldName, const QString& newName)
{
    // The same name or none: the game stays as it is.
    if (newName == oldName || newName.isEmpty())
        return;
    shell::ui::Dialogs& dialogs = shell::ui::Dialogs::current();
    const std::optional<std::string> oldFile = FileName(oldName, false);
    const std::optional<std::string> newId = FileName(newName, true);
    if (!oldFile)
        return;
    if (!newId) {
        dialogs.critical(this, MessageTitle, BadName(newName));
        return;
    }
    const QString oldPath = gamesFolder() + FromLatin1(*oldFile) + Extension;
    const QString newPath = gamesFolder() + FromLatin1(*newId) + Extension;
    // Tested before anything is written, so another game is not replaced. On a file system that
    // ignores case, this also refuses a new name that differs from the old one only in case.
    if (QFile::exists(newPath)) {
        dialogs.critical(this, MessageTitle,
                         QStringLiteral("This Game ID is held by another saved game: ") + newName);
        return;
    }
    const std::optional<std::string> bytes = shell::ui::ReadFileBytes(oldPath, MaxGameFileBytes);
    if (!bytes) {
        dialogs.critical(this, MessageTitle, QStringLiteral("The game could not be read from ") + oldPath);
        return;
    }
    // The new file complete before the old one goes.
    if (!shell::ui::WriteFileAtomically(newPath, RenamedGameFile(*bytes, *newId))) {
        dialogs.critical(this, MessageTitle, QStringLiteral("The game could not be written to ") + newPath);
        return;
    }
    // If the removal fails, the game exists under both names and no data is lost.
    if (!QFile::remove(oldPath))
        dialogs.critical(this, MessageTitle,
                         QStringLiteral("The old game file could not be deleted: ") + oldPath);
}

void WindralWindow::deleteGame(const QString& name)
{
    const std::optional<std::string> file = FileName(name, false);
    if (!file)
        return;
    const QString path = gamesFolder() + FromLatin1(*file) + Extension;
    // remove() also fails when the file is already gone, which gives the same message. The game on
    // the board is not touched, even if it came from this file.
    if (!QFile::remove(path))
        shell::ui::Dialogs::current().critical(this, MessageTitle,
                                               QStringLiteral("The game could not be deleted: ") + path);
}

// press(1) emits the answer at once, while the window still exists; saveAsAnswered() then finds -1
// and returns before writing.
void WindralWindow::closeEvent(QCloseEvent* event)
{
    // A panel still waiting ends as Cancel: nothing is written.
    if (typeId_->SaveWait == 1)
        typeId_->press(1);
    if (selectId_->OpenWait == 1)
        selectId_->press(1);
    // The edit panel is told before the base class handles the close, so it can finish while the
    // window is still up.
    editList_->windowClosing();
    QMainWindow::closeEvent(event);
}

} // namespace hopmaze::ui
