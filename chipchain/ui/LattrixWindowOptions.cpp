// The Options command of the main window: it waits for its dialog without blocking, and applies
// the dialog's values at OK.
#include "chipchain/ui/LattrixWindow.h"

#include "chipchain/ui/ColorDialog.h"
#include "chipchain/ui/OptionsDialog.h"
#include "shell/ui/Dialogs.h"
#include "shell/ui/Files.h"

namespace chipchain::ui {

OptionsDialog* LattrixWindow::optionsDialog() const
{
    return options_;
}

void LattrixWindow::openOptions()
{
    // One wait at a time: a second Options only brings the dialog up.
    if (options_) {
        options_->raise();
        options_->activateWindow();
        return;
    }
    options_ = new OptionsDialog(targets_, this);
    connect(options_, &OptionsDialog::okClicked, this, &LattrixWindow::optionsOk);
    connect(options_, &OptionsDialog::cancelled, this, &LattrixWindow::optionsCancel);
    options_->load(ReadParms(shell::ui::ReadFileBytes(folder_ + QStringLiteral("Parms.dat"), MaxParmsBytes)),
                   frameGeometry().topLeft());
    optionsWait_ = 1;
}

void LattrixWindow::optionsOk()
{
    if (!options_)
        return;
    optionsWait_ = 0;
    params_ = options_->parameters();
    for (int c = 1; c <= 10; ++c)
        setColor(c, options_->deckColor(c - 1));
    setColor(ChipFillItem, options_->chipColor(0));
    setColor(ChipNumberItem, options_->chipColor(1));
    showParameters();
    // The settings apply and the game starts even when the file cannot be written; the old file
    // then stays whole.
    if (!writeParms())
        shell::ui::Dialogs::current().critical(
            this, windowTitle(), QStringLiteral("The settings could not be written to Parms.dat."));
    unloadOptions();
    newGame();
}

void LattrixWindow::optionsCancel()
{
    optionsWait_ = 2;
    unloadOptions();
}

void LattrixWindow::unloadOptions()
{
    if (!options_)
        return;
    // The colour dialog goes with it, so that its OK never writes into a swatch that is gone.
    if (ColorDialog* colors = options_->colorDialog())
        colors->close();
    options_->hide();
    options_->deleteLater();
    options_ = nullptr;
}

} // namespace chipchain::ui
