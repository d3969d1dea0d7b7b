#pragma once

#include <QGroupBox>
#include <QStringList>
#include <array>

class QComboBox;
class QPushButton;

namespace hopmaze::ui {

// Frme2 "Select Game ID", which Open waits for. OpenWait: 1 while it waits, 0 after OK with a
// name, -1 after Cancel or OK without one.
class SelectIdPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit SelectIdPanel(QWidget* parent);

    int OpenWait = 0;
    // The trimmed name OK took.
    QString chosen;
    void ask(const QStringList& names);
    // cmd3(index): OK 0, Cancel 1.
    void press(int index);

    QComboBox* cmb1() const { return cmb1_; }
    QPushButton* cmd3(int index) const { return cmd3_.at(static_cast<std::size_t>(index)); }

signals:
    void answered();

private:
    QComboBox* cmb1_;
    std::array<QPushButton*, 2> cmd3_{};
};

} // namespace hopmaze::ui
