#pragma once

#include "numberline/model/Variant.h"

#include <QGroupBox>
#include <QStringList>
#include <array>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace numberline::ui {

// "Select Game ID" for Edit Game List, Frame4: the list Combo2 with the picked identifier in
// Text10 over its field, the new name Text9 under "Type Wished Game ID" (Label9(0)) or the
// question Label9(1) and Label10, and Command5(0..3) Rename, Delete, OK, Cancel. EditWait is 1
// while it waits, 0 after Cancel or the window closing, 2 after OK on Rename and 3 after OK on
// Delete; EditChoice is the record picked (from 1), EditAction 2 or 3, NewName the trimmed name.
class EditPanel : public QGroupBox {
    Q_OBJECT
public:
    EditPanel(Variant variant, QWidget* parent);

    void start(const QStringList& identifiers);
    bool waiting() const { return waiting_; }
    int editWait() const { return editWait_; }
    int editChoice() const { return editChoice_; }
    int editAction() const { return editAction_; }
    const std::string& newName() const { return newName_; }

    void windowClosing();

signals:
    void finished(int editWait);

private:
    void pick(int index);
    void chooseAction(int action);
    void pressOk();
    void pressCancel();
    void end(int editWait);

    int editWait_ = 0;
    int editChoice_ = 0;
    int editAction_ = 0;
    std::string newName_;
    bool waiting_ = false;

    QComboBox* combo2_;
    QLineEdit* text10_;
    std::array<QLabel*, 2> label9_{};
    QLineEdit* text9_;
    QLabel* label10_;
    std::array<QPushButton*, 4> command5_{};
};

} // namespace numberline::ui
