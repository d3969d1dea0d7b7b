/*
 * Lets the player pick or type a saved game's name without blocking the caller. ask() fills the
 * list and sets OpenWait to 1; press() records the result, hides the panel and emits answered().
 */
#include "hopmaze/ui/SelectIdPanel.h"

#include "shell/ui/PanelLook.h"
#include "shell/ui/Twips.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalBlocker>

namespace hopmaze::ui {

SelectIdPanel::SelectIdPanel(QWidget* parent)
    : QGroupBox(QStringLiteral("Select Game ID"), parent)
{
    shell::ui::StylePanel(this, "Frme2", 1410, 450, 3075, 1575);
    cmb1_ = new QComboBox(this);
    cmb1_->setObjectName(QStringLiteral("Cmb1"));
    cmb1_->setEditable(true);
    cmb1_->setInsertPolicy(QComboBox::NoInsert);
    cmb1_->setCompleter(nullptr);
    shell::ui::SetControlFont(cmb1_);
    shell::ui::PlaceTwips(cmb1_, 180, 390, 2655, 405);
    // A name chosen from the list enables OK; its text can still be edited after.
    connect(cmb1_, &QComboBox::activated, this, [this] { cmd3_[0]->setEnabled(true); });
    cmd3_[0] = shell::ui::PanelButton(this, QStringLiteral("cmd3(0)"), QStringLiteral("OK"), 270, 960);
    cmd3_[1] = shell::ui::PanelButton(this, QStringLiteral("cmd3(1)"), QStringLiteral("Cancel"), 1470, 960);
    for (int i = 0; i < 2; ++i)
        connect(cmd3_[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { press(i); });
}

void SelectIdPanel::ask(const QStringList& names)
{
    show();
    raise();
    // OK stays off until the list reports a choice, so each ask() starts without one.
    cmd3_[0]->setEnabled(false);
    {
        const QSignalBlocker quiet(cmb1_);
        cmb1_->clear();
        cmb1_->addItems(names);
        // Adding items to an empty combo box selects the first, so the selection and its text are
        // cleared afterwards.
        cmb1_->setCurrentIndex(-1);
        cmb1_->clearEditText();
    }
    cmb1_->setFocus();
    OpenWait = 1;
}

void SelectIdPanel::press(int index)
{
    const QString name = shell::ui::TrimBlanks(cmb1_->currentText());
    if (index == 0 && !name.isEmpty()) {
        // Only this branch writes chosen. After a cancel it still holds the earlier name, so read
        // it only when OpenWait is 0.
        chosen = name;
        OpenWait = 0;
    } else {
        OpenWait = -1;
    }
    hide();
    // Emitted last, so that a listener finds OpenWait and chosen already set.
    emit answered();
}

} // namespace hopmaze::ui
