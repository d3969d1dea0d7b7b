/*
 * Asks for an identifier and reports it once. Two things can end the wait, a button and a change
 * of the text, and both lead to endIfAnswered(), which decides from waiting_ and saveWait_ whether
 * there is an answer yet.
 */
#include "numberline/ui/SavePanel.h"

#include "numberline/model/GameRecord.h"
#include "numberline/ui/IdentifierBox.h"
#include "shell/ui/Files.h"
#include "shell/ui/PanelLook.h"
#include "shell/ui/Twips.h"

#include <QLineEdit>
#include <QPushButton>

namespace numberline::ui {

SavePanel::SavePanel(Variant variant, std::function<shell::DateTime()> now, QWidget* parent)
    : QGroupBox(QStringLiteral("Type Game ID"), parent)
    , now_(std::move(now))
{
    shell::ui::StylePanel(this, QStringLiteral("Frame1"), 1560, 780, 3015, 1365);
    const bool free = variant == Variant::FreeSorvane;

    text8_ = IdentifierBox(this, QStringLiteral("Text8"), 360, 300, 2295, 405);
    text8_->setToolTip(QStringLiteral("Game ID is assigned by default as Date && Time"));
    connect(text8_, &QLineEdit::textChanged, this, &SavePanel::endIfAnswered);

    ok_ = shell::ui::PanelButton(this, QStringLiteral("Command2(0)"), QStringLiteral("OK"), 360,
                                 free ? 780 : 750);
    cancel_ = shell::ui::PanelButton(this, QStringLiteral("Command2(1)"), QStringLiteral("Cancel"),
                                     free ? 1530 : 1590, free ? 780 : 750);
    connect(ok_, &QPushButton::clicked, this, [this] { pressCommand2(0); });
    connect(cancel_, &QPushButton::clicked, this, [this] { pressCommand2(1); });

    // Beyond the panel's edge, so never seen; the command clicks it.
    command4_ = new QPushButton(this);
    command4_->setObjectName(QStringLiteral("Command4"));
    command4_->setFocusPolicy(Qt::NoFocus);
    shell::ui::PlaceTwips(command4_, 3030, 780, 255, 465);
    connect(command4_, &QPushButton::clicked, this, &SavePanel::fillDefault);
}

void SavePanel::start()
{
    show();
    // Must come before waiting_ is set: filling the box fires textChanged, and with saveWait_
    // still 0 from an earlier OK the default would at once count as the answer.
    command4_->click();
    raise();
    saveWait_ = 1;
    waiting_ = true;
    text8_->setFocus();
    // With the default selected, the first key typed replaces it.
    text8_->selectAll();
}

void SavePanel::fillDefault()
{
    text8_->setText(shell::ui::FromLatin1(DefaultIdentifier(now_())));
}

void SavePanel::pressCommand2(int index)
{
    // Button 0 gives 0 for OK and button 1 gives -1 for Cancel.
    saveWait_ = -index;
    endIfAnswered();
}

void SavePanel::windowClosing()
{
    if (!waiting_)
        return;
    saveWait_ = -1;
    endIfAnswered();
}

void SavePanel::endIfAnswered()
{
    if (!waiting_ || saveWait_ == 1)
        return;
    const QString typed = text8_->text();
    // saveWait_ stays 0 here, which is why the next change of the text can end the wait without
    // another press of OK. Cancel skips this test.
    if (saveWait_ == 0 && shell::ui::TrimBlanks(typed).isEmpty())
        return;
    waiting_ = false;
    hide();
    emit finished(saveWait_, typed);
}

} // namespace numberline::ui
