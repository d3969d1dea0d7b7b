#pragma once

#include "lattice/model/LatticeSession.h"
#include "lattice/ui/SekkorMenus.h"
#include "lattice/ui/SekkorServices.h"

#include <QMainWindow>
#include <array>
#include <memory>

namespace shell::ui {
class HelpWindows;
}

namespace lattice::ui {

class AttemptPanel;
class LatticeView;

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

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void connectMenus();
    void chooseOption(OptionGroup& group, int item);
    // The window's client area below the title bar, menu bar included, in twips.
    void setClientSize(double width, double height);
    void buildBoard();
    void writeBoardDump() const;
    void showBoard();
    void showScore();
    void gameOver();
    shell::DateTime now() const;

    SekkorServices services_;
    std::unique_ptr<shell::SeededRandom> ownRandom_;
    shell::RandomSource* random_;
    QString folder_;
    LatticeSession session_;
    SekkorMenus menus_;
    QWidget* client_;
    LatticeView* view_;
    std::array<AttemptPanel*, 2> panels_{};
    shell::ui::HelpWindows* help_;
};

} // namespace lattice::ui
