#pragma once

#include "chipchain/model/Board.h"
#include "chipchain/model/BoardGeometry.h"
#include "chipchain/model/ColorStore.h"
#include "chipchain/model/GameParameters.h"
#include "chipchain/model/ParmsFile.h"
#include "chipchain/model/SwatchEdit.h"
#include "chipchain/ui/LattrixMenus.h"
#include "chipchain/ui/LattrixServices.h"
#include "shell/model/DateTime.h"

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class QTimer;

namespace shell::ui {
class GameOverPanel;
class HelpWindows;
class ScreenFitClient;
} // namespace shell::ui

namespace chipchain::ui {

class BoardView;
class OptionsDialog;
class StatusStrip;
class SwatchLabel;

// frmLattrix, the one main window: the board box, the status strip with the replay control, the
// colour store, the hidden result panel and the menus. It runs the clock and the end of a game.
// The replay of a saved game drives the builder, the move procedures, the status strip and
// GameOver through the public members one step at a time.
class LattrixWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit LattrixWindow(const LattrixServices& services = {}, QWidget* parent = nullptr);
    ~LattrixWindow() override;

    // The start-up (Load): caption, centred, shown, the replay control reset.
    void start();

    // The program-wide game state.
    Board& board() { return board_; }
    const GameParameters& params() const { return params_; }
    void setParams(const GameParameters& params) { params_ = params; }
    const ColorStore& colors() const { return colors_; }
    void setColor(int item, std::int32_t value);
    const std::string& gameId() const { return gameId_; }
    // "Game ID: " and the identifier on the menu bar (each build, Save As).
    void setGameId(const std::string& id);
    // 1 after Open: the next build takes the identifier and the cell colours given here.
    int gameLoaded() const { return gameLoaded_; }
    void setLoadedBoard(const std::string& id, std::vector<std::uint8_t> boardBytes);
    int replaySliderUsed() const { return replaySliderUsed_; }
    void setReplaySliderUsed(int used) { replaySliderUsed_ = used; }
    const QString& folder() const { return folder_; }
    shell::DateTime now() const;

    // The parameters, swatches 1 to 12 and the status labels from settings, as Options' OK and
    // New before any game take them.
    void applySettings(const Parms& parms);
    // The status labels of the rows, columns, colours and chips, and the time at 0.
    void showParameters();
    // "Parms.dat" from the parameters and the whole colour store; false when it could not be written.
    bool writeParms() const;

    // The move procedures on a cell, each showing what it changed; the drop also counts the
    // step and ends the game when a chip reaches the top row.
    void Pic1MMoveSh0(int row, int col);
    void Pic1MDown1(int row, int col);
    void Pic1MMoveB1Sh0(int row, int col);
    void Pic1MUp1(int row, int col);

    // The clock: started from now, stopped, and one tick of Timer1.
    void startClock();
    void stopClock();
    void clockTick();

    BoardView* boardView() const { return view_; }
    StatusStrip* statusStrip() const { return strip_; }
    shell::ui::GameOverPanel* gameOverPanel() const { return panel_; }
    QTimer* clock() const { return timer1_; }
    QListWidget* moveList() const { return list2_; }
    SwatchLabel* swatch(int item) const { return swatches_[static_cast<std::size_t>(item)]; }
    const LattrixMenus& menus() const { return menus_; }
    shell::ui::HelpWindows* helpWindows() const { return help_; }
    const BoxPlace& boardBox() const { return box_; }
    OptionsDialog* optionsDialog() const;
    // 1 while the Options command waits for its dialog, 0 after its OK, 2 after a cancel.
    int optionsWait() const { return optionsWait_; }

public slots:
    void newGame();
    // The Click of Command1: builds the board of the current parameters.
    void buildBoard();
    void GameOver();
    // Tools > Options: the dialog filled from the settings file; its OK applies, writes the file
    // and starts a new game.
    void openOptions();

    // Game > Open and Game > Save / Save As: the saved games fill these in.
    void openGame();
    void saveGame(int index);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void connectMenus();
    void centre();
    void showSteps();
    void showBoard();
    void afterRelease(const ReleaseResult& result);
    void optionsOk();
    void optionsCancel();
    void unloadOptions();
    void boardPressed(int label, int button, int shift, double x, double y);
    void boardMoved(int label, int buttons, int shift, double x, double y);
    void boardReleased(int label, int button, int shift, double x, double y);

    LattrixServices services_;
    QString folder_;
    std::unique_ptr<shell::SeededRandom> ownRandom_;
    shell::RandomSource* random_;

    GameParameters params_;
    ColorStore colors_ = DefaultColors();
    Board board_;
    BoxPlace box_;
    std::string gameId_;
    int gameLoaded_ = 0;
    std::string loadedId_;
    std::vector<std::uint8_t> loadedBytes_;
    int replaySliderUsed_ = 0;
    shell::DateTime startTime_;

    LattrixMenus menus_;
    QWidget* surface_ = nullptr;
    shell::ui::ScreenFitClient* fit_ = nullptr;
    BoardView* view_ = nullptr;
    StatusStrip* strip_ = nullptr;
    shell::ui::GameOverPanel* panel_ = nullptr;
    QPushButton* command1_ = nullptr;
    QTimer* timer1_ = nullptr;
    QWidget* ucLattrix1_ = nullptr;
    std::array<SwatchLabel*, 13> swatches_{};
    QListWidget* list2_ = nullptr;
    shell::ui::HelpWindows* help_ = nullptr;

    EditTargets targets_;
    QPointer<OptionsDialog> options_;
    int optionsWait_ = 0;
};

} // namespace chipchain::ui
