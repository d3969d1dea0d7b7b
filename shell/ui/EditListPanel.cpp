/*
 * Runs a small dialogue in which a stored game is picked and then renamed or deleted. start resets
 * the parts and sets editWait_ to 1; pick records the row and enables the two actions;
 * chooseAction prepares the chosen one and enables OK. Every way out goes through end, which hides
 * the panel and emits finished. The panel changes no stored game itself: whoever receives the
 * signal reads the action, the choice and the names from it.
 */
#include "shell/ui/EditListPanel.h"

#include "shell/ui/PanelLook.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace shell::ui {

namespace {

// These numbers serve both as editAction_ and as the final editWait_, so they must differ from 0
// (cancelled) and 1 (waiting).
constexpr int RenameAction = 2;
constexpr int DeleteAction = 3;
// The names are identifiers of 16 characters at most.
constexpr int NameLength = 16;

QLineEdit* Box(QWidget* panel, const EditListPanelConfig::Part& part)
{
    const QRectF& r = part.place;
    return PanelBox(panel, part.name, r.x(), r.y(), r.width(), r.height());
}

QLabel* Label(QWidget* panel, const EditListPanelConfig::Part& part, double points)
{
    const QRectF& r = part.place;
    return PanelLabel(panel, part.name, part.caption, points, r.x(), r.y(), r.width(), r.height());
}

} // namespace

EditListPanel::EditListPanel(const EditListPanelConfig& config, QWidget* parent)
    : QGroupBox(config.panel.caption, parent)
{
    const QRectF& place = config.panel.place;
    StylePanel(this, config.panel.name, place.x(), place.y(), place.width(), place.height());

    const QRectF& listPlace = config.list.place;
    list_ = PanelList(this, config.list.name, listPlace.x(), listPlace.y(), listPlace.width(),
                      listPlace.height());
    // The activated signal comes only from the user's choice, so filling the list in start does
    // not count as a pick.
    connect(list_, &QComboBox::activated, this, &EditListPanel::pick);

    // Lies over the list's field and shows the pick; clicks go through to the list.
    picked_ = Box(this, config.picked);
    picked_->setFrame(false);
    picked_->setEnabled(false);
    picked_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Greyed text on the list's own white, as a disabled box shows it.
    QPalette palette = picked_->palette();
    palette.setColor(QPalette::Disabled, QPalette::Base, palette.color(QPalette::Active, QPalette::Base));
    picked_->setPalette(palette);
    picked_->raise();

    label_[0] = Label(this, config.label[0], 9.75);
    label_[1] = Label(this, config.label[1], 9.75);
    nameBox_ = Box(this, config.nameBox);
    nameBox_->setMaxLength(NameLength);
    questionMark_ = Label(this, config.questionMark, 20.25);

    for (std::size_t i = 0; i < button_.size(); ++i) {
        const EditListPanelConfig::Part& part = config.button[i];
        button_[i] = PanelButton(this, part.name, part.caption, part.place.x(), part.place.y());
        // The index is passed on as the Button value, so the configuration must list its buttons
        // in the order of that enum.
        connect(button_[i], &QPushButton::clicked, this, [this, i] { press(static_cast<int>(i)); });
    }
}

void EditListPanel::start(const QStringList& names)
{
    show();
    raise();
    nameBox_->hide();
    label_[0]->hide();
    label_[1]->hide();
    questionMark_->hide();
    button_[Rename]->setEnabled(false);
    button_[Delete]->setEnabled(false);
    button_[Ok]->setEnabled(false);
    button_[Cancel]->setEnabled(true);
    FillPanelList(list_, names);
    pickedRow_ = -1;
    list_->setFocus();
    editWait_ = 1;
}

void EditListPanel::pick(int row)
{
    pickedRow_ = row;
    picked_->setText(list_->itemText(row));
    button_[Rename]->setEnabled(true);
    button_[Delete]->setEnabled(true);
    button_[Cancel]->setEnabled(true);
    // A new pick takes OK away again, so an action chosen for the previous game cannot be
    // confirmed for this one.
    button_[Ok]->setEnabled(false);
}

void EditListPanel::press(int button)
{
    switch (button) {
    case Rename:
        chooseAction(RenameAction);
        break;
    case Delete:
        chooseAction(DeleteAction);
        break;
    case Ok:
        // The typed name is read only when a rename is confirmed; after a delete, newName_ still
        // holds its earlier value.
        if (editAction_ == RenameAction)
            newName_ = TrimBlanks(nameBox_->text());
        end(editAction_);
        break;
    default:
        end(0);
        break;
    }
}

void EditListPanel::chooseAction(int action)
{
    const bool rename = action == RenameAction;
    label_[0]->setVisible(rename);
    label_[1]->setVisible(!rename);
    questionMark_->setVisible(!rename);
    nameBox_->show();
    oldName_ = TrimBlanks(picked_->text());
    nameBox_->setText(oldName_);
    // Rows count from 0 and the choice from 1, so the first game gives 1. It is fixed here, when
    // the action is chosen, not at OK.
    editChoice_ = pickedRow_ + 1;
    button_[Rename]->setEnabled(false);
    button_[Delete]->setEnabled(false);
    button_[Ok]->setEnabled(true);
    editAction_ = action;
    // The next key goes where the player acts next: the new name, or the OK that deletes.
    if (rename)
        nameBox_->setFocus();
    else
        button_[Ok]->setFocus();
}

void EditListPanel::windowClosing()
{
    end(0);
}

void EditListPanel::end(int editWait)
{
    // Lets finished go out only once for each start; closing the window while nothing is waiting
    // has no effect.
    if (!waiting())
        return;
    picked_->clear();
    hide();
    // Set before the signal, so a receiver already finds waiting() false.
    editWait_ = editWait;
    emit finished(editWait_);
}

} // namespace shell::ui
