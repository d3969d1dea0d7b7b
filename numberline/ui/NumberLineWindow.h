#pragma once

#include "numberline/model/NumberLineGame.h"
#include "numberline/ui/NumberLineMenus.h"
#include "numberline/ui/NumberLineServices.h"
#include "numberline/ui/WindowLook.h"

#include <QMainWindow>
#include <array>
#include <memory>

class QFrame;
class QLabel;
class QTimer;

namespace shell::ui {
class GameOverPanel;
class HelpFile;
class HelpWindows;
class ScreenFitClient;
} // namespace shell::ui

namespace numberline::ui {

class BoardView;
class StoreCommands;
class StripLabel;

// frmRuvelle, the main window of sorvane and freesorvane: the board frame, the score and steps
// strips, the clock box and the game-over panel under the menu bar. The game is the model's; the
// window turns events into its commands and shows what they leave.
class NumberLineWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit NumberLineWindow(Variant variant, const NumberLineServices& services = {},
                              QWidget* parent = nullptr);
    ~NumberLineWindow() override;

    // The start-up: caption, clock stopped, the window centred and shown, the number of stored
    // games read, the help file set. Nothing is dealt.
    void start();

    Variant variant() const { return variant_; }
    NumberLineGame& game() { return game_; }
    const NumberLineMenus& menus() const { return menus_; }
    BoardView* boardView() const { return board_; }
    QFrame* boardFrame() const { return frame3_; }
    shell::ui::GameOverPanel* gameOverPanel() const { return gameOver_; }
    shell::ui::HelpWindows* helpWindows() const { return help_; }
    shell::ui::HelpFile* helpFile() const { return helpFile_; }
    QTimer* blinkTimer() const { return timer1_; }
    QTimer* clockTimer() const { return timer2_; }
    QString folder() const { return folder_; }
    // Save, Open and Edit Game List over the stored games, with their panels.
    StoreCommands* store() const { return store_; }
    shell::DateTime now() const;

public slots:
    // The mnuNew_Open Click handler: 0 New Game, 1 Open Game.
    void newOrOpen(int index);
    // The mnuSave Click handler (Save and Save As): the store's "Type Game ID" panel.
    void saveGame();
    // The mnuEdit Click handler: the store's list panel with Rename and Delete.
    void editGameList();
    // The end of Open: the chosen record's board dealt, its identifier on the menu bar.
    void dealOpenedGame(const std::string& gameId, const DealOrder& order);
    // The end of a cancelled Open: no game until the next New or Open.
    void openCancelled();

    void blinkTick();
    void clockTick();

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void buildClient();
    void buildStrips(QWidget* client);
    void connectCommands();
    void startGame(int mode);
    void openGame();
    void dealBoard(const DealOrder& order);
    void showGameId(const std::string& id);
    void setStripsEnabled(bool enabled);
    void centre();
    // Shows on the window what the last command left in the game.
    void showGame();
    void buildStore();

    Variant variant_;
    const WindowLook& look_;
    NumberLineServices services_;
    std::unique_ptr<shell::SeededRandom> ownRandom_;
    NumberLineGame game_;
    NumberLineMenus menus_;
    QString folder_;

    shell::ui::ScreenFitClient* fit_ = nullptr;
    QFrame* frame3_ = nullptr;
    BoardView* board_ = nullptr;
    QWidget* ucSorvane1_ = nullptr;
    QWidget* picture1_ = nullptr;
    QWidget* picture2_ = nullptr;
    std::array<StripLabel*, 6> label2_{};
    std::array<StripLabel*, 6> label4_{};
    std::array<QLabel*, 6> label7_{};
    QLabel* label5_ = nullptr;
    shell::ui::GameOverPanel* gameOver_ = nullptr;
    QTimer* timer1_ = nullptr;
    QTimer* timer2_ = nullptr;
    shell::ui::HelpWindows* help_ = nullptr;
    shell::ui::HelpFile* helpFile_ = nullptr;
    StoreCommands* store_ = nullptr;
    int gameOverShown_ = 0;
    // The frame size the window was centred with; the desktop may put its frame on later.
    QSize centredFrame_{-1, -1};
};

} // namespace numberline::ui
