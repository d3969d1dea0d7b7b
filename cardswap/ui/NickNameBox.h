#pragma once

#include "cardswap/model/Players.h"

#include <QGroupBox>
#include <QString>
#include <optional>
#include <string>

class QComboBox;
class QPushButton;

namespace cardswap::ui {

// The nick-name box Frame4 on the play form: the players' list Combo1 (editable, sorted, every
// entry with its number) and its OK, Command3. The list comes from "Players.cmb" when the box is
// made (the play form's load) and goes back there when the play form unloads.
class NickNameBox : public QGroupBox {
    Q_OBJECT
public:
    // appDir: the folder of "Players.cmb", with a trailing separator.
    NickNameBox(const QString& appDir, QWidget* parent);

    // "Ne&w Player": show the box in front.
    void showBox();
    // Command3: accept the typed name.
    void pressOk();
    // The current player: the text of Combo1 as the player left it.
    QString currentPlayer() const;
    // The current player as a record stores it, or nothing after the box's message when Latin-1
    // cannot hold the name.
    std::optional<std::string> storedPlayer() const;
    // The play form's unload: the list numbered for the current player, written anew; false when
    // that failed. A file that was there but could not be read is left as it is.
    bool writePlayers() const;
    // "Players.cmb" was there at load but could not be read: the list started empty.
    bool fileUnreadable() const { return fileUnreadable_; }

    QComboBox* combo() const { return combo_; }

private:
    void fillCombo();

    QString appDir_;
    bool fileUnreadable_ = false;
    std::vector<PlayerEntry> entries_;
    QComboBox* combo_;
    QPushButton* ok_;
};

} // namespace cardswap::ui
