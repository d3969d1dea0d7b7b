#pragma once

#include "cardswap/model/CardTable.h"
#include "cardswap/model/HistoryRecord.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QWidget;

namespace cardswap::ui {

class HistoryRow;

// The record list of the play form: the headings Label3(0..1), the list Frame2 with Picture2 and
// its rows Text1(i), and the identifier strip Frame3 (Label4, Text2, Command2(0) OK, Command2(1)
// Cancel), all placed on the given parent (Frame1). Save As and Open show it and go on when it
// answers: saved(), opened() or cancelled(). The wait values keep their meaning: SaveAsWait 1
// while Save As waits, 2 after its OK stored the game, 0 after Cancel; OpenListWait 1 while Open
// waits, 0 once a row was chosen or the list was cancelled.
class HistoryPanel : public QObject {
    Q_OBJECT
public:
    // The game to store, asked for at the moment OK stores it; nothing when it cannot be stored,
    // the source having told the player why.
    using GameSource = std::function<std::optional<StoredGame>()>;

    // appDir: the folder of "History1.hst" and "History2.hst" (and of the row pointers, except in
    // pellowone, which takes them from the current folder), with a trailing separator.
    HistoryPanel(Edition edition, const QString& appDir, GameSource game, QWidget* parent);

    // SaveThisGame and GetExistingGame: take the snapshot, fill the rows and show the list. While
    // the list already waits they only bring it to the front and answer false; a history that is
    // there but cannot be read gets a message, no list, and false.
    bool showForSaveAs();
    bool showForOpen();
    bool isShown() const { return shown_; }

    // Text2, the identifier box; it keeps its text between commands.
    QString identifierText() const;
    void setIdentifierText(const QString& text);

    // The handlers of the controls, also for a caller that has no mouse.
    void clickRow(int i); // 1 .. rowCount()
    void pressOk();
    void pressCancel();

    bool listMode() const { return listMode_; }
    int saveAsWait() const { return saveAsWait_; }
    int openListWait() const { return openListWait_; }
    int rowCount() const { return static_cast<int>(rows_.size()); }

    QScrollArea* scrollArea() const { return scroll_; }

signals:
    void saved();
    // A row chosen in the Open list: the play form applies it to the table and deals it.
    void opened(const cardswap::HistoryRecord& record);
    void cancelled();
    // The caption for mnuID, "Game ID: " and the identifier.
    void idCaptionChanged(const QString& caption);

private:
    bool showList(bool forOpen);
    void hideList();
    void unloadRows();
    void raiseAll();
    void pointerOverRow(int i);
    QString cursorFolder() const;

    Edition edition_;
    QString appDir_;
    GameSource game_;
    QWidget* parent_;

    bool shown_ = false;
    bool listMode_ = false;
    int saveAsWait_ = 0;
    int openListWait_ = 0;
    std::vector<std::string> lines_;    // the snapshot "History2.hst" holds
    std::vector<StoredRecord> records_; // its records, one per row

    QLabel* heading0_;
    QLabel* heading1_;
    QFrame* frame2_;
    QScrollArea* scroll_;
    QWidget* picture2_;
    HistoryRow* template_;
    std::vector<HistoryRow*> rows_;
    QFrame* frame3_;
    QLabel* label4_;
    QLineEdit* text2_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

} // namespace cardswap::ui
