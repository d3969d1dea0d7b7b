/*
 * Lets the player pick a game identifier and rename it, delete it or cancel. A round begins with
 * start; pick follows the list, chooseAction fixes the record and the action, and pressOk,
 * pressCancel or windowClosing finish through end, which hides the panel and emits finished with
 * the outcome. The buttons are enabled step by step to keep that order, so OK works only after
 * Rename or Delete. The panel changes no record itself: it only holds the choice and the new name
 * for others to read.
 */
#include "numberline/ui/EditPanel.h"

#include "numberline/ui/PanelWidgets.h"
#include "shell/model/Text.h"
#include "shell/ui/Files.h"
#include "shell/ui/Twips.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace numberline::ui {

namespace {

// These index command5_ and also the captions and left edges in the constructor, so all of them
// must keep the same order.
enum Command5Index { Rename, Delete, Ok, Cancel };
// Both actions are passed to end as the outcome, so they must differ from 0 for cancel and 1 for a
// round still open.
constexpr int RenameAction = 2;
constexpr int DeleteAction = 3;

} // namespace

EditPanel::EditPanel(Variant variant, QWidget* parent)
    : QGroupBox(QStringLiteral("Select Game ID"), parent)
{
    const bool free = variant == Variant::FreeSorvane;
    StylePanel(this, QStringLiteral("Frame4"), free ? 300 : 570, free ? 390 : 150, 5025, 2505);

    combo2_ = IdentifierList(this, QStringLiteral("Combo2"), 2130, 330, 2385, 405);
    connect(combo2_, &QComboBox::activated, this, &EditPanel::pick);

    // Lies over the list's field and shows the pick; clicks go through to the list.
    text10_ = IdentifierBox(this, QStringLiteral("Text10"), 2160, 360, 2055, 315);
    text10_->setFrame(false);
    text10_->setEnabled(false);
    text10_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Greyed text on the list's own white, as a disabled box shows it.
    QPalette palette = text10_->palette();
    palette.setColor(QPalette::Disabled, QPalette::Base, palette.color(QPalette::Active, QPalette::Base));
    text10_->setPalette(palette);
    text10_->raise();

    label9_[0] = PanelLabel(this, QStringLiteral("Label9(0)"), QStringLiteral("Type Wished     Game ID"),
                            9.75, 690, 990, 1395, 435);
    label9_[1] =
        PanelLabel(this, QStringLiteral("Label9(1)"),
                   QStringLiteral("   Do You really want delete game game"), 9.75, 90, 1020, 2055, 555);
    // The question wraps to a third line at its width: the label reaches down far enough to show
    // that line whole, still well above the buttons.
    QLabel* question = label9_[1];
    question->resize(question->width(),
                     std::max(question->height(), question->heightForWidth(question->width())));
    text9_ = IdentifierBox(this, QStringLiteral("Text9"), 2160, 1050, 2355, 405);
    label10_ = PanelLabel(this, QStringLiteral("Label10"), QStringLiteral("?"), 20.25, 4620, 1050, 225, 435);

    const std::array<QString, 4> captions{QStringLiteral("Rename"), QStringLiteral("Delete"),
                                          QStringLiteral("OK"), QStringLiteral("Cancel")};
    // With free cells OK stands to the right of Cancel, otherwise to the left; the indices stay
    // the same.
    const std::array<double, 4> lefts{150, 1320, free ? 3780.0 : 2490.0, free ? 2550.0 : 3660.0};
    for (std::size_t i = 0; i < command5_.size(); ++i)
        command5_[i] = PanelButton(this, QStringLiteral("Command5(%1)").arg(i), captions[i], lefts[i], 1770);
    connect(command5_[Rename], &QPushButton::clicked, this, [this] { chooseAction(RenameAction); });
    connect(command5_[Delete], &QPushButton::clicked, this, [this] { chooseAction(DeleteAction); });
    connect(command5_[Ok], &QPushButton::clicked, this, &EditPanel::pressOk);
    connect(command5_[Cancel], &QPushButton::clicked, this, &EditPanel::pressCancel);
}

void EditPanel::start(const QStringList& identifiers)
{
    show();
    raise();
    text9_->hide();
    label9_[0]->hide();
    label9_[1]->hide();
    label10_->hide();
    // With nothing picked yet there is no record to act on, so Cancel alone is usable until pick
    // runs.
    command5_[Rename]->setEnabled(false);
    command5_[Delete]->setEnabled(false);
    command5_[Ok]->setEnabled(false);
    command5_[Cancel]->setEnabled(true);
    FillIdentifierList(combo2_, identifiers);
    for (int k = 1; k <= combo2_->count(); ++k)
        combo2_->setItemData(k - 1, k);
    editWait_ = 1;
    waiting_ = true;
    combo2_->setFocus();
}

void EditPanel::pick(int index)
{
    text10_->setText(combo2_->itemText(index));
    command5_[Rename]->setEnabled(true);
    command5_[Delete]->setEnabled(true);
    command5_[Cancel]->setEnabled(true);
    // A fresh pick after Rename or Delete withdraws OK, so the action must be chosen again and
    // editChoice_ cannot lag behind the list.
    command5_[Ok]->setEnabled(false);
}

void EditPanel::chooseAction(int action)
{
    const bool rename = action == RenameAction;
    label9_[0]->setVisible(rename);
    label9_[1]->setVisible(!rename);
    label10_->setVisible(!rename);
    text9_->show();
    // For a rename this is the text to start from; for a delete the name stands between the
    // question and its question mark.
    text9_->setText(shell::ui::FromLatin1(shell::Trim(shell::ui::ToLatin1(combo2_->currentText()))));
    editChoice_ = combo2_->currentData().toInt();
    command5_[Rename]->setEnabled(false);
    command5_[Delete]->setEnabled(false);
    command5_[Ok]->setEnabled(true);
    editAction_ = action;
    // The next key goes where the player acts next: the new name, or the OK that deletes.
    if (rename)
        text9_->setFocus();
    else
        command5_[Ok]->setFocus();
}

void EditPanel::pressOk()
{
    // A delete leaves newName_ as an earlier rename set it, so it means something only when the
    // outcome is RenameAction.
    if (editAction_ == RenameAction)
        newName_ = shell::Trim(shell::ui::ToLatin1(text9_->text()));
    end(editAction_);
}

void EditPanel::pressCancel()
{
    end(0);
}

// Counts as a cancel; with no round open, end returns at once and nothing is emitted.
void EditPanel::windowClosing()
{
    end(0);
}

void EditPanel::end(int editWait)
{
    // Gives one finished signal per start, however many ways of closing follow each other.
    if (!waiting_)
        return;
    // start does not empty this field, so without the clearing the last pick would lie over the
    // list in the next round.
    text10_->clear();
    hide();
    editWait_ = editWait;
    waiting_ = false;
    // Emitted last, when the state is settled, so a receiver may read the results or call start
    // again at once.
    emit finished(editWait_);
}

} // namespace numberline::ui
