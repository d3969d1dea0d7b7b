#pragma once

#include "lattice/model/LatticeSession.h"
#include "lattice/ui/SekkorMenus.h"
#include "lattice/ui/SekkorServices.h"

#include <QMainWindow>
#include <array>
#include <memory>

class QTimer;

namespace shell::ui {
class GameOverPanel;
class HelpWindows;
class SavedGameChooser;
class ScreenFitClient;
enum class ChooserCode;
} // namespace shell::ui

namespace lattice::ui {

class AttemptPanel;
class LatticeView;
class ReplayPanel;

// frmSekkor, the one game window of sekkor: the menus, the lattice board on the window itself and
// the panels of the two attempts below it.
class SekkorWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit SekkorWindow(const SekkorServices& services = {}, QWidget* parent = nullptr);
    ~SekkorWindow() override;

    // The start-up: the window shown at its design size, no board.
    void start();

    const SekkorMenus& menus() const { return menus_; }
    LatticeSession& session() { return session_; }
    LatticeView* board() const { return view_; }
    AttemptPanel* attemptPanel(int attempt) const { return panels_[static_cast<std::size_t>(attempt)]; }
    shell::ui::GameOverPanel* gameOverPanel(int attempt) const
    {
        return gameOver_[static_cast<std::size_t>(attempt)];
    }
    ReplayPanel* replayPanel(int attempt) const { return replay_[static_cast<std::size_t>(attempt)]; }
    QTimer* clock(int attempt) const { return clocks_[static_cast<std::size_t>(attempt)]; }
    shell::ui::SavedGameChooser* chooser() const { return chooser_; }
    shell::ui::HelpWindows* helpWindows() const { return help_; }
    QWidget* clientArea() const { return client_; }
    // The folder of the saved games and the board dump.
    QString gamesFolder() const;

public slots:
    void newGame();
    void originalPosition();
    void toggleGrid();
    // A click on the board at (x, y) twips.
    void boardClick(double x, double y);
    // The click of Option1(attempt).
    void selectAttempt(int attempt);
    // Timer1(attempt)'s tick.
    void clockTick(int attempt);
    void about();

    void saveGame();
    void saveGameAs();
    void openGame();
    // The rest of Open once the chooser's OK has named a game: the file read and checked whole,
    // then applied, or refused with a message and the game in play kept.
    void openNamed(const QString& name);
    // HScroll1(attempt)'s Change to value.
    void replayStep(int attempt, int value);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void connectMenus();
    void chooseOption(OptionGroup& group, int item);
    // The window's client area below the title bar, menu bar included, in twips.
    void setClientSize(double width, double height);
    void buildBasis();
    void writeBoardDump() const;
    void showBoard();
    void showScore();
    void gameOver();
    void closeGameOver(int attempt);
    void startSelectedClock();
    QString elapsed(int attempt) const;
    shell::DateTime now() const;

    // Saved games: the file a name gives, a refusal message for a name that cannot be one, and
    // the write, which reports its own failure.
    QString gameFile(const std::string& id) const;
    bool refuseName(const std::string& id, const QString& shown);
    bool writeGame(const SavedGame& game);
    void chooserAnswered(shell::ui::ChooserCode code, const QString& name);
    void applyOpened(const SavedGame& game);
    void refuse(const QString& text);

    SekkorServices services_;
    std::unique_ptr<shell::SeededRandom> ownRandom_;
    shell::RandomSource* random_;
    QString folder_;
    LatticeSession session_;
    SekkorMenus menus_;
    QWidget* client_;
    shell::ui::ScreenFitClient* fit_;
    LatticeView* view_;
    std::array<AttemptPanel*, 2> panels_{};
    std::array<shell::ui::GameOverPanel*, 2> gameOver_{};
    std::array<ReplayPanel*, 2> replay_{};
    std::array<QTimer*, 2> clocks_{};
    std::array<shell::DateTime, 2> attemptStart_{};
    shell::ui::HelpWindows* help_;
    shell::ui::SavedGameChooser* chooser_;
};

} // namespace lattice::ui
