#pragma once

#include "cardswap/model/CardTable.h"
#include "cardswap/ui/CardGameMenus.h"
#include "cardswap/ui/EditionLook.h"
#include "cardswap/ui/TableServices.h"

#include <QMainWindow>

class QMdiArea;
class QMdiSubWindow;

namespace shell::ui {
class HelpWindows;
}

namespace cardswap::ui {

class HistoryPanel;
class NickNameBox;
class PlayForm;

// The main window of the card games: a multiple-document window whose one child, the play form,
// holds the table. Its menu bar carries the commands and, at its end, the game identifier, the
// score and the clock.
class CardGameWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit CardGameWindow(Edition edition, const TableServices& services = {}, QWidget* parent = nullptr);
    ~CardGameWindow() override;

    // The start-up: caption, place and height, the play form loaded, the window shown.
    void start();

    Edition edition() const { return edition_; }
    PlayForm* playForm() const { return playForm_; }
    QMdiSubWindow* playWindow() const { return playWindow_; }
    QMdiArea* mdiArea() const { return mdiArea_; }
    const CardGameMenus& menus() const { return menus_; }
    shell::ui::HelpWindows* helpWindows() const { return help_; }
    HistoryPanel* historyPanel() const { return history_; }
    NickNameBox* nickNameBox() const { return nickBox_; }
    // The identifier of the game on the table, as DateCode gave it (empty before the first New).
    QString gameId() const { return gameId_; }

    // The screen in twips, as the table's formulas take it.
    double screenWidth() const;
    double screenHeight() const;

public slots:
    void newGame();
    // Open's deal, once a row of the list was chosen and has set the layout and card set.
    void dealOpenedGame();
    // The resize of the table to the window, also run at the end of New and Open.
    void resizeTable();
    void applyHeightRule();

    // The record list, Save and the nick-name box.
    void openGame();
    void saveGame();
    void saveGameAs();
    void newPlayer();

signals:
    // New put a new identifier on the table (for the identifier box of Save As).
    void gameIdChanged(const QString& id);
    // The play form is going away with the window: the moment to write the players file.
    void playFormUnloading();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void connectMenus();
    void createPanels(const QString& folder);
    // A message about a data file, over the window.
    void reportFile(const QString& text);
    // Files that are there but could not be read at start-up: said once the window shows.
    void reportUnreadableFiles();
    // The deal of New and Open, and what follows it on the window.
    void dealTable();
    void commandEnded();
    void fitOuterSize();
    // Whether the table follows the window's size (the Resize handler); murrel's does not.
    bool followsWindow() const;
    // murrel: the play form and Frame1 to the window's width and 0.95 of its height.
    void sizeTableToWindow();
    void setMainHeight(double twips);
    // Scroll bars only where a card would otherwise be out of reach.
    void fitScrollBars();
    void showScore(const QString& caption);
    void showTime(const QString& caption);

    Edition edition_;
    const EditionLook& look_;
    CardGameMenus menus_;
    QMdiArea* mdiArea_;
    PlayForm* playForm_;
    QMdiSubWindow* playWindow_;
    shell::ui::HelpWindows* help_;
    HistoryPanel* history_ = nullptr;
    NickNameBox* nickBox_ = nullptr;
    QString folder_; // of the data files, with a trailing separator
    QString gameId_;
    bool started_ = false;
    bool levelUnreadable_ = false; // murrel's "Level.txt": then never written over
    bool resizePending_ = false;
    // The outer size the window is to have; the frame's size is known only once the desktop has
    // put it on, so it is fitted again when the frame changes.
    int outerWidth_ = -1, outerHeight_ = -1;
    QSize frameUsed_;
};

} // namespace cardswap::ui
