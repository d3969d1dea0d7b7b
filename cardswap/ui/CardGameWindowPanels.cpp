#include "cardswap/ui/CardGameWindow.h"

#include "cardswap/model/OpenedGame.h"
#include "cardswap/ui/HistoryPanel.h"
#include "cardswap/ui/NickNameBox.h"
#include "cardswap/ui/PlayForm.h"
#include "shell/ui/Dialogs.h"
#include "shell/ui/Files.h"

#include <QAction>

// The commands that work through the record list and the nick-name box.
namespace cardswap::ui {

void CardGameWindow::createPanels(const QString& folder)
{
    // The nick-name box reads the players file as it is made: the play form's load.
    nickBox_ = new NickNameBox(folder, playForm_->frame1());
    history_ = new HistoryPanel(
        edition_, folder,
        [this]() -> std::optional<StoredGame> {
            std::optional<std::string> author = nickBox_->storedPlayer();
            if (!author)
                return std::nullopt;
            return StoredGameOf(edition_, playForm_->table().state, std::move(*author), playForm_->now());
        },
        playForm_->frame1());

    connect(history_, &HistoryPanel::idCaptionChanged, this, [this](const QString& caption) {
        menus_.mnuID->setVisible(true);
        menus_.mnuID->setText(caption);
    });
    connect(history_, &HistoryPanel::opened, this, [this](const HistoryRecord& record) {
        ApplyOpenedRecord(playForm_->table().state, record, edition_);
        dealOpenedGame();
    });
    connect(this, &CardGameWindow::gameIdChanged, history_, &HistoryPanel::setIdentifierText);
    // Only closing the window gets here; a program that is killed keeps the file it had.
    connect(this, &CardGameWindow::playFormUnloading, nickBox_, [this] {
        if (!nickBox_->writePlayers())
            reportFile(QStringLiteral("Players.cmb could not be written: the nick names of this run "
                                      "are not kept."));
    });
}

void CardGameWindow::reportFile(const QString& text)
{
    shell::ui::Dialogs::current().critical(this, windowTitle().trimmed(), text);
}

void CardGameWindow::reportUnreadableFiles()
{
    if (levelUnreadable_)
        reportFile(QStringLiteral("Level.txt is there but cannot be read. The game starts at the "
                                  "Expert level, and the file is left as it is."));
    if (nickBox_->fileUnreadable())
        reportFile(QStringLiteral("Players.cmb is there but cannot be read. The list of nick names "
                                  "starts empty, and the file is left as it is."));
}

void CardGameWindow::openGame()
{
    if (!history_->showForOpen() || edition_ != Edition::Murrel)
        return;
    // murrel readies its table for the game to come while the list waits.
    setMainHeight(screenHeight() * 0.7);
    history_->setIdentifierText(QString());
    menus_.mnuID->setText(QStringLiteral("Game ID: "));
    menus_.mnuID->setVisible(true);
    sizeTableToWindow();
}

// "&Save" stores the game the way Save As does.
void CardGameWindow::saveGame()
{
    saveGameAs();
}

void CardGameWindow::saveGameAs()
{
    // Before the first deal there is no game to store.
    if (menus_.mnuSAs->isEnabled())
        history_->showForSaveAs();
}

void CardGameWindow::newPlayer()
{
    nickBox_->showBox();
}

} // namespace cardswap::ui
