/*
 * Asks which saved game to rename or delete, and reports the answer. ask opens the panel, choose
 * takes a name from the list, and press handles the buttons until OK or Cancel reaches end. The
 * caller does not get a return value: it waits for answered, then reads EditWait, OldName and
 * NewName. EditWait is 1 while the panel waits, 0 after Cancel, 2 for a rename and 3 for a delete.
 */
#include "hopmaze/ui/EditListPanel.h"

#include "hopmaze/ui/PanelLook.h"
#include "shell/ui/Twips.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace hopmaze::ui {

namespace {
// These index cmd5_ and are the values press receives, so they must follow the order of the
// captions.
constexpr int Rename = 0, Delete = 1, Ok = 2, Cancel = 3;
// Start at 2 because EditWait uses 0 for cancelled and 1 for waiting.
constexpr int RenameAction = 2, DeleteAction = 3;
} // namespace

EditListPanel::EditListPanel(QWidget* parent)
    : QGroupBox(QStringLiteral("Select Game ID"), parent)
{
    using shell::ui::PlaceTwips;
    StylePanel(this, "Frme4", 690, 300, 5025, 2505);

    cmb2_ = new QComboBox(this);
    cmb2_->setObjectName(QStringLiteral("Cmb2"));
    SetBoxFont(cmb2_);
    PlaceTwips(cmb2_, 2130, 270, 2385, 405);
    // activated comes only from a choice by the user, not from code that sets the index.
    connect(cmb2_, &QComboBox::activated, this, &EditListPanel::choose);
    // Over the list's own text, so that only its drop-down button shows beside the chosen name.
    txtBox10_ = new QLineEdit(this);
    txtBox10_->setObjectName(QStringLiteral("txtBox10"));
    txtBox10_->setEnabled(false);
    txtBox10_->setFrame(false);
    SetBoxFont(txtBox10_);
    PlaceTwips(txtBox10_, 2160, 300, 2055, 315);

    lbl9_[0] = AddPanelLabel(this, QStringLiteral("lbl9(0)"), QStringLiteral("Type Wished     Game ID"), 9.75,
                             690, 1020, 1395, 435);
    lbl9_[1] =
        AddPanelLabel(this, QStringLiteral("lbl9(1)"),
                      QStringLiteral("   Do You really want delete game game"), 9.75, 90, 990, 2055, 555);
    txtBox9_ = new QLineEdit(this);
    txtBox9_->setObjectName(QStringLiteral("txtBox9"));
    txtBox9_->setMaxLength(16);
    SetBoxFont(txtBox9_);
    PlaceTwips(txtBox9_, 2160, 1050, 2355, 405);
    lbl10_ = AddPanelLabel(this, QStringLiteral("lbl10"), QStringLiteral("?"), 20.25, 4620, 1050, 225, 435);

    const std::array<const char*, 4> captions = {"Rename", "Delete", "OK", "Cancel"};
    const std::array<double, 4> lefts = {150, 1320, 2490, 3660};
    for (std::size_t i = 0; i < cmd5_.size(); ++i) {
        cmd5_[i] = AddPanelButton(this, QStringLiteral("cmd5(%1)").arg(i), QLatin1String(captions[i]),
                                  lefts[i], 1770);
        connect(cmd5_[i], &QPushButton::clicked, this, [this, i] { press(static_cast<int>(i)); });
    }
}

void EditListPanel::ask(const QStringList& names)
{
    show();
    raise();
    txtBox9_->hide();
    lbl9_[0]->hide();
    lbl9_[1]->hide();
    lbl10_->hide();
    cmd5_[Rename]->setEnabled(false);
    cmd5_[Delete]->setEnabled(false);
    cmd5_[Ok]->setEnabled(false);
    cmd5_[Cancel]->setEnabled(true);
    {
        const QSignalBlocker quiet(cmb2_);
        cmb2_->clear();
        cmb2_->addItems(names);
        // No name is preselected, so the user has to pick one before Rename and Delete become
        // available.
        cmb2_->setCurrentIndex(-1);
    }
    cmb2_->setFocus();
    EditWait = 1;
}

void EditListPanel::choose(int row)
{
    txtBox10_->setText(cmb2_->itemText(row));
    cmd5_[Rename]->setEnabled(true);
    cmd5_[Delete]->setEnabled(true);
    cmd5_[Cancel]->setEnabled(true);
    // Picking another name after Rename or Delete withdraws OK, so the action has to be pressed
    // again and OldName is taken afresh.
    cmd5_[Ok]->setEnabled(false);
}

void EditListPanel::press(int index)
{
    switch (index) {
    case Rename:
    case Delete: {
        const bool rename = index == Rename;
        lbl9_[0]->setVisible(rename);
        lbl9_[1]->setVisible(!rename);
        lbl10_->setVisible(!rename);
        txtBox9_->show();
        txtBox9_->setText(TrimBlanks(txtBox10_->text()));
        // Copied now, so that editing txtBox9 for a rename does not touch the old name.
        OldName = TrimBlanks(txtBox10_->text());
        cmd5_[Rename]->setEnabled(false);
        cmd5_[Delete]->setEnabled(false);
        cmd5_[Ok]->setEnabled(true);
        EditAction = rename ? RenameAction : DeleteAction;
        if (rename)
            txtBox9_->setFocus();
        break;
    }
    case Ok:
        // A delete leaves NewName as it was, so it has meaning only when EditWait is 2.
        if (EditAction == RenameAction)
            NewName = TrimBlanks(txtBox9_->text());
        end(EditAction);
        break;
    default:
        end(0);
        break;
    }
}

void EditListPanel::end(int flag)
{
    // ask does not empty this box, so it is cleared here for the next opening.
    txtBox10_->clear();
    hide();
    // Set before the signal, as a directly connected slot runs inside the emit.
    EditWait = flag;
    emit answered();
}

} // namespace hopmaze::ui
