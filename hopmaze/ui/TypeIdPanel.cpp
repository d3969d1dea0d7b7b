/*
 * Asks for a game's identifier without blocking the caller: ask() shows the box, press() records
 * the button in SaveWait, hides the panel and emits answered(), and the listener then reads
 * SaveWait and typed().
 */
#include "hopmaze/ui/TypeIdPanel.h"

#include "shell/ui/PanelLook.h"
#include "shell/ui/Twips.h"

#include <QLineEdit>
#include <QPushButton>

namespace hopmaze::ui {

TypeIdPanel::TypeIdPanel(QWidget* parent)
    : QGroupBox(QStringLiteral("Type Game ID"), parent)
{
    shell::ui::StylePanel(this, "Frme1", 2430, 150, 3015, 1365);
    txtBox8_ = new QLineEdit(this);
    txtBox8_->setObjectName(QStringLiteral("txtBox8"));
    txtBox8_->setMaxLength(16);
    txtBox8_->setToolTip(QStringLiteral("Game ID is assigned by default as Date && Time"));
    shell::ui::SetControlFont(txtBox8_);
    shell::ui::PlaceTwips(txtBox8_, 360, 300, 2295, 405);
    cmd2_[0] = shell::ui::PanelButton(this, QStringLiteral("cmd2(0)"), QStringLiteral("OK"), 360, 780);
    cmd2_[1] = shell::ui::PanelButton(this, QStringLiteral("cmd2(1)"), QStringLiteral("Cancel"), 1530, 780);
    for (int i = 0; i < 2; ++i)
        connect(cmd2_[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { press(i); });
}

void TypeIdPanel::ask(const QString& offered)
{
    txtBox8_->setText(offered);
    SaveWait = 1;
    show();
    raise();
    txtBox8_->setFocus();
}

void TypeIdPanel::press(int index)
{
    // The negated button index is the answer: OK (0) gives 0, Cancel (1) gives -1. It must be
    // stored before the signal, because the connected slot reads it at once.
    SaveWait = -index;
    hide();
    emit answered();
}

QString TypeIdPanel::typed() const
{
    return txtBox8_->text();
}

} // namespace hopmaze::ui
