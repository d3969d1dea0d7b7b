#pragma once

#include <QGroupBox>
#include <array>

class QLineEdit;
class QPushButton;

namespace hopmaze::ui {

// Frme1 "Type Game ID", which Save As waits for. SaveWait: 1 while it waits, 0 after OK (an
// empty box too), -1 after Cancel.
class TypeIdPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit TypeIdPanel(QWidget* parent);

    int SaveWait = 0;
    // Shows the panel with the offered identifier and waits.
    void ask(const QString& offered);
    // cmd2(index): OK 0, Cancel 1.
    void press(int index);
    QString typed() const;

    QLineEdit* txtBox8() const { return txtBox8_; }
    QPushButton* cmd2(int index) const { return cmd2_.at(static_cast<std::size_t>(index)); }

signals:
    // The wait is over: SaveWait holds the answer.
    void answered();

private:
    QLineEdit* txtBox8_;
    std::array<QPushButton*, 2> cmd2_{};
};

} // namespace hopmaze::ui
