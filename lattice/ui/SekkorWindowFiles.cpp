// Saved games of frmSekkor: Save, Save As, Open through the chooser, and the replay sliders.
#include "lattice/ui/AttemptPanel.h"
#include "lattice/ui/LatticeView.h"
#include "lattice/ui/ReplayPanel.h"
#include "lattice/ui/SekkorWindow.h"
#include "shell/model/GameName.h"
#include "shell/model/Text.h"
#include "shell/ui/Dialogs.h"
#include "shell/ui/Files.h"
#include "shell/ui/MessagePath.h"
#include "shell/ui/SavedGameChooser.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTimer>

namespace lattice::ui {

using shell::ui::FromLatin1;

namespace {
const QString Title = QStringLiteral("Sekkor");
} // namespace

// The identifier " abc " gives "Games/abc.skr" below the program's folder, while blanks inside the
// name stay. Saving and opening both build their path here, so a name always leads to the same
// file.
QString SekkorWindow::gameFile(const std::string& id) const
{
    // Blanks at the ends of the identifier are no part of the file's name.
    return gamesFolder() + FromLatin1(shell::Trim(id)) + QStringLiteral(".skr");
}

void SekkorWindow::refuse(const QString& text)
{
    shell::ui::Dialogs::current().critical(this, Title, text);
}

// Returns true when the name was refused, and the user has then already been told, so callers
// simply return. The test runs on id, while shown is only the text for the message. A name such as
// "a..b" is refused too.
bool SekkorWindow::refuseName(const std::string& id, const QString& shown)
{
    // Two dots in a row are refused anywhere in the name, not only as the whole of it.
    if (shell::NamesFileInFolder(id) && id.find("..") == std::string::npos)
        return false;
    refuse(QStringLiteral("\"%1\" cannot name a saved game: a name may hold no \"/\", \"\\\", \"..\" or "
                          "control character.")
               .arg(shown));
    return true;
}

bool SekkorWindow::writeGame(const SavedGame& game)
{
    const QString path = gameFile(game.gameId);
    // This reason stands for a failed mkpath. The || then skips the write, so the text is still
    // there for the message; a failing write is given the same string to put its own reason in.
    QString why = QStringLiteral("the folder could not be made");
    if (!QDir().mkpath(gamesFolder()) || !shell::ui::WriteFileAtomically(path, FormatSavedGame(game), &why)) {
        refuse(QStringLiteral("The game could not be saved to \"%1\": %2.")
                   .arg(shell::ui::MessagePath(path, this), why));
        return false;
    }
    return true;
}

// An empty identifier means there is nothing to save under, and the call ends without a message.
// The caption changes only after the write has succeeded.
void SekkorWindow::saveGame()
{
    const std::string& id = session_.gameId();
    if (id.empty() || refuseName(id, FromLatin1(id)))
        return;
    if (writeGame(session_.record()))
        menus_.mnuID->setText(QStringLiteral("Game ID: ") + FromLatin1(id));
}

void SekkorWindow::saveGameAs()
{
    const QString answer = shell::ui::Dialogs::current().inputBox(this, QStringLiteral("Type Game ID: "),
                                                                  Title, FromLatin1(session_.gameId()));
    // A cancelled box and an empty answer are treated alike: nothing is saved and no message
    // appears.
    if (answer.isEmpty())
        return;
    const std::optional<std::string> id = shell::ui::TypedLatin1(answer);
    if (!id) {
        refuse(QStringLiteral("\"%1\" holds characters a saved game cannot keep.").arg(answer));
        return;
    }
    // The length is that of the converted Latin-1 string, one byte for each character, and counts
    // blanks at the ends that gameFile later trims.
    if (id->size() > shell::MaxGameIdLength) {
        refuse(QStringLiteral("A Game ID may hold at most %1 characters.").arg(shell::MaxGameIdLength));
        return;
    }
    if (refuseName(*id, answer))
        return;
    // The new identifier goes into a copy of the record first. The session takes it over only
    // after the write, so a failed save leaves the game under its old name.
    SavedGame game = session_.record();
    game.gameId = *id;
    if (!writeGame(game))
        return;
    session_.setGameId(*id);
    menus_.mnuID->setText(QStringLiteral("Game ID: ") + answer);
}

// Only brings up the chooser; the rest happens in chooserAnswered once its answer arrives.
void SekkorWindow::openGame()
{
    chooser_->load();
}

void SekkorWindow::chooserAnswered(shell::ui::ChooserCode code, const QString& name)
{
    if (code == shell::ui::ChooserCode::Ok)
        openNamed(name);
}

void SekkorWindow::openNamed(const QString& name)
{
    // The game in play stays until the chosen file has been read and checked whole.
    const std::string id = shell::ui::ToLatin1(name);
    if (refuseName(id, name))
        return;
    const QString path = gameFile(id);
    // A short form of the path for the messages, with the platform's separators; the file itself
    // is read through path.
    const QString shown = QDir::toNativeSeparators(QStringLiteral("Games/") + FromLatin1(shell::Trim(id)) +
                                                   QStringLiteral(".skr"));
    // The size limit is applied while reading, before any parsing. Too large a file has its own
    // message, and every other status but Read shares the next one.
    const shell::ui::DataFile file = shell::ui::ReadDataFile(path, MaxSavedGameBytes);
    if (file.status == shell::ui::DataFile::Status::TooLarge) {
        refuse(QStringLiteral("The saved game \"%1\" cannot be opened: it is larger than a saved game can "
                              "be.")
                   .arg(shown));
        return;
    }
    if (file.status != shell::ui::DataFile::Status::Read) {
        refuse(QStringLiteral("The saved game \"%1\" cannot be read.").arg(shown));
        return;
    }
    const SavedGameParse parsed = ParseSavedGame(file.bytes);
    if (!parsed.game) {
        refuse(QStringLiteral("The saved game \"%1\" cannot be opened: %2.")
                   .arg(shown, FromLatin1(parsed.error)));
        return;
    }
    applyOpened(*parsed.game);
}

// Brings the window in line with a game that has already been checked. The attempt is selected and
// its replay controls enabled before the session takes the game; menus, sliders and board follow
// from the session's new state.
void SekkorWindow::applyOpened(const SavedGame& game)
{
    if (game.hasBoard()) {
        const int attempt = LatticeSession::AttemptOf(game);
        if (attempt != session_.selectedAttempt())
            selectAttempt(attempt);
        for (int i = 0; i < 2; ++i)
            replay_[static_cast<std::size_t>(i)]->setControlsEnabled(i == attempt);
    }
    session_.open(game);
    menus_.show(session_.options);
    // Each slider's range is the number of moves saved for its attempt, so twelve moves give 0 to
    // 12.
    for (std::size_t i = 0; i < 2; ++i)
        replay_[i]->setUp(static_cast<int>(game.moves[i].size()));
    // The old drawing is removed before the test for a board, so that a game without one does not
    // leave the previous board on the screen.
    view_->cleanFrm();
    menus_.mnuID->setText(QStringLiteral("GameID:  ") + FromLatin1(session_.gameId()));
    if (!session_.hasBoard()) {
        // Saved before any board: as then, there is no board and no clock runs.
        for (QTimer* clock : clocks_)
            clock->stop();
        return;
    }
    buildBasis();
    startSelectedClock();
}

void SekkorWindow::replayStep(int attempt, int value)
{
    // Position 0 is the slider's start and stands for no move, so it neither touches the session
    // nor changes the text.
    if (value <= 0)
        return;
    session_.replayStep(attempt, value);
    showBoard();
    showScore();
    // The move count and the panel both belong to the selected attempt, the one whose slider takes
    // input. With three moves made and a slider maximum of twelve the text reads "3 of 12".
    ReplayPanel* panel = replay_[static_cast<std::size_t>(session_.selectedAttempt())];
    panel->showPosition(FromLatin1(shell::FormatNumber(session_.moveCount(), "##0") + " of " +
                                   shell::FormatNumber(panel->slider()->maximum(), "###")));
}

} // namespace lattice::ui
