#pragma once

#include "hopmaze/model/BoardGeometry.h"
#include "hopmaze/model/HopMaze.h"
#include "hopmaze/ui/WindralMenus.h"
#include "hopmaze/ui/WindralServices.h"

#include <QMainWindow>
#include <memory>
#include <optional>

class QTimer;

namespace shell::ui {
class EditListPanel;
class HelpWindows;
class ScreenFitClient;
} // namespace shell::ui

namespace hopmaze::ui {

class BoardFrame;
class SelectIdPanel;
class StatusStrip;
class TypeIdPanel;

// frmWindral1: the menu bar, the board frame with its pieces and panels, and the status strip.
// It shows what the game holds and turns menus, clicks and timers into its commands.
class WindralWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit WindralWindow(const WindralServices& services = {}, QWidget* parent = nullptr);
    ~WindralWindow() override;

    // The load: caption, design size, centred on the screen, shown.
    void start();

    HopMaze& game() { return game_; }
    const HopMaze& game() const { return game_; }
    const WindralMenus& menus() const { return menus_; }
    BoardFrame* boardFrame() const { return frame1_; }
    StatusStrip* statusStrip() const { return frame2_; }
    shell::ui::HelpWindows* helpWindows() const { return help_; }
    TypeIdPanel* typeIdPanel() const { return typeId_; }
    SelectIdPanel* selectIdPanel() const { return selectId_; }
    shell::ui::EditListPanel* editListPanel() const { return editList_; }
    // The saved games' folder, with a trailing separator.
    QString gamesFolder() const;
    QTimer* blinkTimer() const { return timer1_; }
    QTimer* clockTimer() const { return timer2_; }
    QString folder() const { return folder_; }
    shell::DateTime now() const;

public slots:
    void newGame();
    void chooseRows(int index);
    void chooseColumns(int index);
    void repeatGame();
    // Save (0) and Save As (1), Open and Edit Game List: each shows its panel and goes on when
    // the panel answers.
    void saveGame(int index);
    void openGame();
    void editGameList();
    // Label3(piece) Click, Frame1 MouseUp, HScroll1 Change.
    void clickLabel(int piece);
    void clickBoard(QPointF at);
    void replayChanged(int value);
    // Timer1 and Timer2.
    void blinkTick();
    void clockTick();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void connectMenus();
    shell::RandomSource& random();
    // After a build: frame and window sizes, pieces, status, replay slider, clock.
    void showBuild();
    void showHop(HopOutcome outcome);
    void showFrozen();
    void fitStrip();
    void createPanels();
    void saveAsAnswered();
    void openAnswered();
    void editAnswered();
    // Writes the current game under the identifier; false after a message.
    bool writeGame(const std::string& id);
    void refuseGame(const QString& id);
    void renameGame(const QString& oldName, const QString& newName);
    void deleteGame(const QString& name);

    WindralServices services_;
    std::unique_ptr<shell::SeededRandom> ownRandom_;
    QString folder_;
    HopMaze game_;
    WindralMenus menus_;
    QWidget* client_;
    shell::ui::ScreenFitClient* fit_;
    BoardFrame* frame1_;
    StatusStrip* frame2_;
    shell::ui::HelpWindows* help_;
    TypeIdPanel* typeId_ = nullptr;
    SelectIdPanel* selectId_ = nullptr;
    shell::ui::EditListPanel* editList_ = nullptr;
    QTimer* timer1_;
    QTimer* timer2_;
    std::optional<WindowLayout> built_; // the layout of the board as built
};

} // namespace hopmaze::ui
