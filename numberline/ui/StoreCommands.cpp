/*
 * Runs Save, Open and Edit over the stored games, each in two halves: a command starts its panel
 * and returns, and the panel's finished signal runs the matching finish method. The finish methods
 * read the store afresh before they act, since time has passed since the list was shown.
 * gameCount_ carries the number of games between reads and is raised or lowered only after both
 * files are written. Opened boards go back to the window by signal, and failures are told in a
 * message.
 */
#include "numberline/ui/StoreCommands.h"

#include "numberline/model/BoardEncoding.h"
#include "numberline/ui/OpenPanel.h"
#include "numberline/ui/SavePanel.h"
#include "shell/model/Text.h"
#include "shell/ui/Dialogs.h"
#include "shell/ui/EditListPanel.h"
#include "shell/ui/Files.h"
#include "shell/ui/Latin1Input.h"

#include <QWidget>

namespace numberline::ui {

using shell::ui::FromLatin1;

namespace {

// These values are compared with the number the edit panel sends, so they have to agree with it.
enum EditOutcome { EditCancelled = 0, EditRenamed = 2, EditDeleted = 3 };

} // namespace

StoreCommands::StoreCommands(Variant variant, const QString& folder, StoreHost host, QWidget* panelParent)
    : QObject(panelParent)
    , files_(folder)
    , host_(std::move(host))
    , save_(new SavePanel(variant, host_.now, panelParent))
    , open_(new OpenPanel(variant, panelParent))
    , edit_(new shell::ui::EditListPanel(shell::ui::EditListPanelConfigFor(ProgramOf(variant)), panelParent))
{
    shell::ui::RefuseNonLatin1(edit_->nameBox(), QString());
    connect(save_, &SavePanel::finished, this, &StoreCommands::finishSave);
    connect(open_, &OpenPanel::finished, this, &StoreCommands::finishOpen);
    connect(edit_, &shell::ui::EditListPanel::finished, this, &StoreCommands::finishEdit);
}

void StoreCommands::readGameCount()
{
    gameCount_ = files_.readCount();
}

// Returns true when a panel is waiting, and the caller then gives up its own command. As save(),
// open() and editList() all ask here first, no two of their panels wait together.
bool StoreCommands::bringWaitingToFront()
{
    QWidget* waiting = save_->waiting()   ? static_cast<QWidget*>(save_)
                       : open_->waiting() ? static_cast<QWidget*>(open_)
                       : edit_->waiting() ? static_cast<QWidget*>(edit_)
                                          : nullptr;
    if (waiting)
        waiting->raise();
    return waiting != nullptr;
}

void StoreCommands::tell(const QString& text)
{
    shell::ui::Dialogs::current().critical(host_.window,
                                           host_.window ? host_.window->windowTitle() : QString(), text);
}

// Guards the commands that rely on the count file. The consequence completes the sentence shown,
// as in "cannot be read, so the game was not saved."
bool StoreCommands::countReadable(const QString& consequence)
{
    if (files_.countReadable())
        return true;
    tell(QStringLiteral("The number of stored games in \"%1\" cannot be read, so %2.")
             .arg(files_.countPath(), consequence));
    return false;
}

// Loads the records for the present gameCount_ and then takes the count from the store, which may
// have had to work it out from the records. An empty result has already been reported, so callers
// just stop.
std::optional<GameStore> StoreCommands::readStore()
{
    std::optional<GameStore> store = files_.readStore(gameCount_);
    if (!store) {
        tell(QStringLiteral("The stored games in \"%1\" cannot be read.").arg(files_.recordsPath()));
        return store;
    }
    // Said once in the life of this object, though each later read may find the same.
    if (store->countFromRecords() && !countFromRecordsSaid_) {
        countFromRecordsSaid_ = true;
        tell(
            QStringLiteral("\"%1\" does not give the number of stored games, so all %2 whole games in \"%3\" "
                           "are taken as stored; a game deleted earlier may be among them. \"QG.inf\" is "
                           "written again at the next Save.")
                .arg(files_.countPath())
                .arg(store->count())
                .arg(files_.recordsPath()));
    }
    gameCount_ = store->count();
    return store;
}

// Entry i belongs to record i + 1, the number the panels hand back, so nothing may be left out or
// sorted here. After a failure the list is empty and the panel still opens, with nothing to pick.
QStringList StoreCommands::listedIdentifiers()
{
    QStringList ids;
    if (!countReadable(QStringLiteral("no stored game can be listed")))
        return ids;
    gameCount_ = files_.readCount();
    if (const std::optional<GameStore> store = readStore()) {
        for (const std::string& id : store->identifiers())
            ids << FromLatin1(id);
    }
    return ids;
}

void StoreCommands::save()
{
    // With no board in play there is nothing to save, and the panel does not open.
    if (bringWaitingToFront() || !host_.board())
        return;
    save_->start();
    host_.boardFrame->hide();
    save_->raise();
    host_.stopTimers();
}

void StoreCommands::finishSave(int saveWait, const QString& typed)
{
    // Done for every answer, as save() hid the frame before the wait.
    host_.boardFrame->show();
    if (saveWait != 0)
        return;
    // The box refuses text the records cannot hold; whatever gets past it is refused here, never
    // stored as question marks.
    const std::optional<std::string> identifier = shell::ui::TypedLatin1(typed);
    if (!identifier) {
        tell(shell::ui::NonLatin1Refusal());
        return;
    }
    writeSaved(shell::Trim(*identifier));
}

// Appends the game to the records and then raises the count. With 4 games stored, the records are
// written with 5, then the count as 5, and only then does gameCount_ become 5; if either write
// fails it stays 4.
void StoreCommands::writeSaved(const std::string& identifier)
{
    // Asked for again, because the game may have ended its play while the panel was open.
    const Board* board = host_.board();
    if (!board)
        return;
    if (!countReadable(QStringLiteral("the game was not saved")))
        return;
    const std::optional<GameStore> store = readStore();
    if (!store)
        return;
    if (store->full()) {
        tell(QStringLiteral(
                 "The store already holds %1 games, as many as it can: delete one to save this game.")
                 .arg(MaxStoredGames));
        return;
    }
    // The record first: a count that named a missing record would lose the next game saved.
    if (!files_.writeRecords(store->added(EncodeBoard(identifier, *board)))) {
        tell(QStringLiteral("The game could not be saved: \"%1\" could not be written.")
                 .arg(files_.recordsPath()));
        return;
    }
    if (!files_.writeCount(store->count() + 1)) {
        tell(QStringLiteral("The game could not be saved: \"%1\" could not be written.")
                 .arg(files_.countPath()));
        return;
    }
    gameCount_ = store->count() + 1;
}

// The window has already cleared its board when this runs, so each way out of the panel except
// closing has to end in opened or openCancelled.
void StoreCommands::open()
{
    if (bringWaitingToFront())
        return;
    const QStringList ids = listedIdentifiers();
    host_.boardFrame->hide();
    open_->start(ids);
}

void StoreCommands::finishOpen(int openWait, int openChoice)
{
    // Closed with the window (2): nothing more, the window goes.
    if (openWait == 2)
        return;
    if (openWait != 0) {
        emit openCancelled();
        return;
    }
    const std::optional<GameStore> store = readStore();
    if (!store) {
        emit openCancelled();
        return;
    }
    std::optional<DealOrder> order;
    std::string identifier;
    // The choice was made from an earlier reading. If record 3 was picked and the store now holds
    // 2, order stays empty and the case ends like a record that gives no valid deal.
    if (openChoice >= 1 && openChoice <= store->count()) {
        const GameRecord record = store->record(openChoice);
        identifier = record.identifier;
        order = DealOrderOf(record);
    }
    if (!order) {
        tell(QStringLiteral("The stored game \"%1\" is damaged and cannot be opened.")
                 .arg(FromLatin1(shell::Trim(identifier))));
        emit openCancelled();
        return;
    }
    emit opened(identifier, *order);
}

void StoreCommands::editList()
{
    if (bringWaitingToFront())
        return;
    edit_->start(listedIdentifiers());
}

// A cancelled edit changes nothing and returns before the files are read.
void StoreCommands::finishEdit(int editWait)
{
    if (editWait != EditRenamed && editWait != EditDeleted)
        return;
    const std::optional<GameStore> store = readStore();
    if (!store)
        return;
    const int k = edit_->editChoice();
    // Checked against the fresh reading, since renaming or deleting by a stale number would go
    // past the last record.
    if (k < 1 || k > store->count()) {
        tell(QStringLiteral("The stored game is no longer there."));
        return;
    }
    if (editWait == EditRenamed)
        rename(*store, k, edit_->newName());
    else
        remove(*store, k);
}

void StoreCommands::rename(const GameStore& store, int k, const QString& name)
{
    // As at Save: what gets past the box is refused here.
    const std::optional<std::string> identifier = shell::ui::TypedLatin1(name);
    if (!identifier) {
        tell(shell::ui::NonLatin1Refusal());
        return;
    }
    // The number of games stays the same, so the count file needs no writing.
    if (!files_.writeRecords(store.renamed(k, *identifier)))
        tell(QStringLiteral("The game could not be renamed: \"%1\" could not be written.")
                 .arg(files_.recordsPath()));
}

// Writes the shortened records first and the lowered count second: from 5 games, 4 records and
// then the count 4. The store passed in is not altered by deleted(), so its bytes() still hold all
// 5 records if the second write fails.
void StoreCommands::remove(const GameStore& store, int k)
{
    if (!countReadable(QStringLiteral("the game was not deleted")))
        return;
    if (!files_.writeRecords(store.deleted(k))) {
        tell(QStringLiteral("The game could not be deleted: \"%1\" could not be written.")
                 .arg(files_.recordsPath()));
        return;
    }
    if (!files_.writeCount(store.count() - 1)) {
        // Put the records back, so that the count still names the games it did.
        files_.writeRecords(store.bytes());
        tell(QStringLiteral("The game could not be deleted: \"%1\" could not be written.")
                 .arg(files_.countPath()));
        return;
    }
    // Reached only when both files agree on the new number.
    gameCount_ = store.count() - 1;
}

// All three can be told without asking which one waits: an idle Open or Save panel ignores the
// call. A waiting Save panel answers as cancelled, which brings the board frame back, while
// finishOpen() drops the answer of a waiting Open panel.
void StoreCommands::windowClosing()
{
    open_->windowClosing();
    save_->windowClosing();
    edit_->windowClosing();
}

} // namespace numberline::ui
