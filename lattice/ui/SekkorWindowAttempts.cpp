// The two attempts of frmSekkor: the switch, the clocks, the end of an attempt and About's hold on
// the timers.
#include "lattice/ui/AttemptPanel.h"
#include "lattice/ui/ReplayPanel.h"
#include "lattice/ui/SekkorWindow.h"
#include "shell/model/Text.h"
#include "shell/ui/Files.h"
#include "shell/ui/GameOverPanel.h"
#include "shell/ui/HelpWindows.h"

#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

namespace lattice::ui {

using shell::ui::FromLatin1;

// The attempt must be 0 or 1, as 1 - attempt gives the other one. It is called by the radio
// buttons and also by applyOpened, without a click.
void SekkorWindow::selectAttempt(int attempt)
{
    const auto i = static_cast<std::size_t>(attempt);
    const auto other = static_cast<std::size_t>(1 - attempt);
    // The selected attempt's button again changes nothing.
    const bool switched = session_.selectAttempt(attempt);
    // The buttons are set from the session, so they are right whether or not the switch took
    // place. setChecked does not emit clicked, so this does not call back here.
    for (std::size_t a = 0; a < 2; ++a)
        panels_[a]->option()->setChecked(a == static_cast<std::size_t>(session_.selectedAttempt()));
    if (!switched)
        return;
    // The time counts from the switch, so an attempt selected again starts from zero.
    attemptStart_[i] = now();
    clocks_[other]->stop();
    clocks_[i]->start();
    replay_[other]->setControlsEnabled(false);
    replay_[i]->setControlsEnabled(true);
    // A slider that was not at 0 emits stepped(0) here, which replayStep ignores.
    replay_[i]->slider()->setValue(0);
    showBoard();
}

void SekkorWindow::startSelectedClock()
{
    // Stopping the other clock keeps at most one running, which clockTick relies on.
    const auto i = static_cast<std::size_t>(session_.selectedAttempt());
    clocks_[1 - i]->stop();
    clocks_[i]->start();
    attemptStart_[i] = now();
}

QString SekkorWindow::elapsed(int attempt) const
{
    return FromLatin1(
        shell::FormatDateTime(now() - attemptStart_[static_cast<std::size_t>(attempt)], "hh:mm:ss "));
}

void SekkorWindow::clockTick(int attempt)
{
    AttemptPanel* panel = panels_[static_cast<std::size_t>(attempt)];
    // The count belongs to the selected attempt; it fits this panel because only the selected
    // attempt's clock runs.
    panel->score()->setText(FromLatin1(shell::FormatNumber(session_.moveCount(), "##0")));
    panel->clock()->setText(elapsed(attempt));
}

void SekkorWindow::gameOver()
{
    const int attempt = session_.selectedAttempt();
    const auto i = static_cast<std::size_t>(attempt);
    // The result panel takes the place of the attempt's panel until closeGameOver shows it again.
    panels_[i]->hide();
    gameOver_[i]->showResult({QStringLiteral("Score:"),
                              FromLatin1(shell::FormatNumber(session_.moveCount(), "##0")),
                              QStringLiteral("Time:"), elapsed(attempt)});
    clocks_[i]->stop();
}

void SekkorWindow::closeGameOver(int attempt)
{
    panels_[static_cast<std::size_t>(attempt)]->show();
}

void SekkorWindow::about()
{
    // The clocks and blinks are held while the box loads; those that ran go on.
    std::vector<QTimer*> running;
    // Only active timers are remembered, so the stopped clock of a finished attempt is not started
    // again afterwards. Each one resumes with a full interval.
    for (std::size_t i = 0; i < 2; ++i)
        for (QTimer* timer : {clocks_[i], gameOver_[i]->blinkTimer()})
            if (timer->isActive()) {
                running.push_back(timer);
                timer->stop();
            }
    help_->openAbout();
    for (QTimer* timer : running)
        timer->start();
}

} // namespace lattice::ui
