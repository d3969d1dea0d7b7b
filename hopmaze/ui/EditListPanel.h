#pragma once

#include <QGroupBox>
#include <QStringList>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace hopmaze::ui {

// Frme4 "Select Game ID", which Edit Game List waits for: pick a saved game, then Rename (type
// the new name) or Delete (answer the question), then OK. EditWait: 1 while it waits, then 0
// (Cancel), 2 (Rename) or 3 (Delete).
class EditListPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit EditListPanel(QWidget* parent);

    int EditWait = 0;
    int EditAction = 0;
    QString OldName; // the chosen game, trimmed
    QString NewName; // the name typed for Rename, trimmed

    void ask(const QStringList& names);
    // cmd5(index): Rename 0, Delete 1, OK 2, Cancel 3.
    void press(int index);
    // Cmb2 Click: a game chosen from the list.
    void choose(int row);

    QComboBox* cmb2() const { return cmb2_; }
    QLineEdit* txtBox10() const { return txtBox10_; }
    QLineEdit* txtBox9() const { return txtBox9_; }
    QLabel* lbl9(int index) const { return lbl9_.at(static_cast<std::size_t>(index)); }
    QLabel* lbl10() const { return lbl10_; }
    QPushButton* cmd5(int index) const { return cmd5_.at(static_cast<std::size_t>(index)); }

signals:
    void answered();

private:
    void end(int flag);

    QComboBox* cmb2_;
    QLineEdit* txtBox10_;
    std::array<QLabel*, 2> lbl9_{};
    QLineEdit* txtBox9_;
    QLabel* lbl10_;
    std::array<QPushButton*, 4> cmd5_{};
};

} // namespace hopmaze::ui
