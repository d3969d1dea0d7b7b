#pragma once

#include "chipchain/model/Replay.h"
#include "chipchain/model/SavedGame.h"
#include "shell/ui/SavedGameChooser.h"

#include <QObject>
#include <QString>
#include <optional>
#include <string>

namespace chipchain::ui {

class LattrixWindow;

// Game > Save, Save As and Open of the lattrix window, and the replay of an opened game on the
// scroll bar HScroll1. The games are files "<name>.gam" in the folder "GamesQ" of the program.
class SavedGames : public QObject {
    Q_OBJECT
public:
    // The saved games of a window, made at their first use.
    static SavedGames& of(LattrixWindow* window);
    explicit SavedGames(LattrixWindow* window);

    // mnuSave(index) Click: 0 Save under the game's identifier, 1 Save As with the name asked for.
    void save(int index);
    // mnuOpen Click: the chooser lists the games; the one chosen is read, built and offered for
    // replay. While the chooser waits, it only comes to the front again.
    void open();
    // HScroll1 Change: one replay step.
    void replayChange(int value);

    const Replay& replay() const { return replay_; }
    shell::ui::SavedGameChooser* chooser() const { return chooser_; }

private:
    void openChosen(shell::ui::ChooserCode code, const QString& name);
    std::optional<SavedGame> readGame(const std::string& name);
    void showLoaded(const SavedGame& game);
    void ReBuiltSaved(const SavedGame& game);
    QString pathOf(const std::string& name) const;
    void message(const QString& title, const QString& text) const;

    LattrixWindow* window_;
    shell::ui::SavedGameChooser* chooser_;
    Replay replay_;
};

} // namespace chipchain::ui
