#pragma once

#include "shell/model/Program.h"

#include <QGroupBox>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace shell::ui {

// Where one program's Edit Game List panel puts its parts, what they are called and what they say.
struct EditListPanelConfig {
    struct Part {
        QString name;    // the object name, e.g. "Combo2"
        QRectF place;    // in twips, in the panel (the panel itself: in its parent)
        QString caption = {}; // for the panel, the labels and the buttons
    };
    Part panel;                 // the panel and its caption "Select Game ID"
    Part list;                  // the saved games
    Part picked;                // the picked game, over the list's field
    std::array<Part, 2> label;  // the prompt for the new name, the delete question
    Part nameBox;               // the new name, or the name to delete
    Part questionMark;          // after the name to delete
    std::array<Part, 4> button; // Rename, Delete, OK, Cancel
};

// sorvane, freesorvane and windral.
EditListPanelConfig EditListPanelConfigFor(shell::Program program);

// "Select Game ID" for Edit Game List: pick a stored game, then Rename (type the new name) or
// Delete (answer the question), then OK. EditWait is 1 while the panel waits, then 0 (Cancel, or
// the window closing), 2 (OK after Rename) or 3 (OK after Delete); the panel hides itself at the
// end and tells finished(). Picking another game after Rename or Delete returns to the choice.
class EditListPanel : public QGroupBox {
    Q_OBJECT
public:
    enum Button { Rename, Delete, Ok, Cancel };

    EditListPanel(const EditListPanelConfig& config, QWidget* parent);

    // Shows the panel with the games listed, none picked, and waits.
    void start(const QStringList& names);
    bool waiting() const { return editWait_ == 1; }

    int editWait() const { return editWait_; }
    int editAction() const { return editAction_; }      // 2 Rename, 3 Delete
    int editChoice() const { return editChoice_; }      // the picked game's place in the list, from 1
    const QString& oldName() const { return oldName_; } // the picked game, trimmed
    const QString& newName() const { return newName_; } // typed for Rename, trimmed

    // The list's Click: the game in that row picked.
    void pick(int row);
    // A button's Click.
    void press(int button);
    // The main window closing: a waiting panel ends as Cancel.
    void windowClosing();

    QComboBox* list() const { return list_; }
    QLineEdit* pickedBox() const { return picked_; }
    QLineEdit* nameBox() const { return nameBox_; }
    QLabel* label(int index) const { return label_.at(static_cast<std::size_t>(index)); }
    QLabel* questionMark() const { return questionMark_; }
    QPushButton* button(int index) const { return button_.at(static_cast<std::size_t>(index)); }

signals:
    void finished(int editWait);

private:
    void chooseAction(int action);
    void end(int editWait);

    int editWait_ = 0;
    int editAction_ = 0;
    int editChoice_ = 0;
    int pickedRow_ = -1;
    QString oldName_;
    QString newName_;

    QComboBox* list_;
    QLineEdit* picked_;
    std::array<QLabel*, 2> label_{};
    QLineEdit* nameBox_;
    QLabel* questionMark_;
    std::array<QPushButton*, 4> button_{};
};

} // namespace shell::ui
