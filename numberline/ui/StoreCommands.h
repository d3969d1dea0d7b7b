#pragma once

#include "numberline/model/Board.h"
#include "numberline/model/DealOrder.h"
#include "numberline/model/Variant.h"
#include "numberline/ui/StoreFiles.h"
#include "shell/model/DateTime.h"

#include <QObject>
#include <QString>
#include <functional>
#include <string>

class QWidget;

namespace shell::ui {
class EditListPanel;
}

namespace numberline::ui {

class OpenPanel;
class SavePanel;

// What the store's commands need of the main window.
struct StoreHost {
    QWidget* window = nullptr;            // the main window, for messages
    QWidget* boardFrame = nullptr;        // Frame3, hidden while Save and Open wait
    std::function<void()> stopTimers;     // Timer1 (the blink) and Timer2 (the clock)
    std::function<const Board*()> board;  // the board in play, nullptr while there is none
    std::function<shell::DateTime()> now; // for the default identifier
};

// Save and Save As, the Open panel, and Edit Game List with Rename and Delete, over "QG.inf" and
// "HS.pos". Each command shows its panel and goes on when the panel answers. One panel waits at a
// time: while it does, the commands only bring it to the front, so no list goes stale under a
// pick and no half-built board is stored. GameCount is the count last read or written.
class StoreCommands : public QObject {
    Q_OBJECT
public:
    // panelParent: the main window's client area, where the panels lie over the board.
    StoreCommands(Variant variant, const QString& folder, StoreHost host, QWidget* panelParent);

    // Start-up: GameCount from "QG.inf".
    void readGameCount();
    // The count last read or written; 0 while "QG.inf" has given none.
    int gameCount() const { return gameCount_.value_or(0); }

    void save();          // the mnuSave Click handler, either index
    void open();          // the Open panel of Open Game
    void editList();      // the mnuEdit Click handler
    void windowClosing(); // the Unload handler's part: a waiting panel ends as the table says

    // Brings the waiting panel to the front; false when none waits.
    bool bringWaitingToFront();

    SavePanel* savePanel() const { return save_; }
    OpenPanel* openPanel() const { return open_; }
    shell::ui::EditListPanel* editPanel() const { return edit_; }

signals:
    // The record picked in the Open panel: its identifier (16 characters) and deal order.
    void opened(const std::string& identifier, const numberline::DealOrder& order);
    void openCancelled();

private:
    void finishSave(int saveWait, const QString& typed);
    void finishOpen(int openWait, int openChoice);
    void finishEdit(int editWait);
    void writeSaved(const std::string& identifier);
    void rename(const GameStore& store, int k, const QString& name);
    void remove(const GameStore& store, int k);
    // Whether "QG.inf" is missing or can be read; one that cannot is said, with what it stops.
    bool countReadable(const QString& consequence);
    // HS.pos with GameCount, or nothing after saying that it cannot be read. GameCount becomes
    // the stored games' count; one taken from the records is said once a run.
    std::optional<GameStore> readStore();
    QStringList listedIdentifiers();
    void tell(const QString& text);

    StoreFiles files_;
    StoreHost host_;
    std::optional<int> gameCount_;
    bool countFromRecordsSaid_ = false;
    SavePanel* save_;
    OpenPanel* open_;
    shell::ui::EditListPanel* edit_;
};

} // namespace numberline::ui
