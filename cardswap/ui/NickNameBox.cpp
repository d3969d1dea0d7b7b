#include "cardswap/ui/NickNameBox.h"

#include "shell/ui/Latin1Input.h"

#include "shell/ui/Files.h"
#include "shell/ui/FrameBack.h"
#include "shell/ui/Twips.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace cardswap::ui {

using shell::ui::FromLatin1;
using shell::ui::PlaceTwips;

NickNameBox::NickNameBox(const QString& appDir, QWidget* parent)
    : QGroupBox(QStringLiteral("Your Nick Name"), parent)
    , appDir_(appDir)
{
    setObjectName(QStringLiteral("Frame4"));
    setFont(shell::ui::WidgetFont(QStringLiteral("Arial"), 9.75, true, true));
    PlaceTwips(this, 2400, 1890, 3705, 705);
    shell::ui::PaintFrameBack(this);

    // The caption's font is the box's own; what lies inside keeps the ordinary one.
    const QFont inside = shell::ui::WidgetFont(QApplication::font().family(), 8.25);

    combo_ = new QComboBox(this);
    combo_->setObjectName(QStringLiteral("Combo1"));
    combo_->setEditable(true);
    combo_->setInsertPolicy(QComboBox::NoInsert); // names join the list only through OK
    combo_->setCompleter(nullptr);                // the field holds exactly what is typed
    combo_->setFont(inside);
    PlaceTwips(combo_, 90, 270, 2580, 315);
    combo_->lineEdit()->setMaxLength(static_cast<int>(MaxNickNameLength));
    shell::ui::RefuseNonLatin1(combo_->lineEdit(), QStringLiteral("Your Nick Name"));

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("Command3"));
    ok_->setFont(inside);
    PlaceTwips(ok_, 2820, 240, 735, 345);
    connect(ok_, &QPushButton::clicked, this, &NickNameBox::pressOk);

    const shell::ui::DataFile file =
        shell::ui::ReadDataFile(appDir_ + QStringLiteral("Players.cmb"), MaxPlayersBytes);
    fileUnreadable_ = file.unreadable() || !FitsPlayers(file.bytes);
    const Players players = fileUnreadable_ ? Players{} : ParsePlayers(file.bytes);
    entries_ = players.entries;
    fillCombo();
    combo_->setEditText(FromLatin1(players.current));
    hide();
}

void NickNameBox::fillCombo()
{
    const QSignalBlocker blocker(combo_);
    combo_->clear();
    for (const PlayerEntry& entry : entries_)
        combo_->addItem(FromLatin1(entry.name), QVariant::fromValue(entry.number));
}

void NickNameBox::showBox()
{
    show();
    raise();
}

void NickNameBox::pressOk()
{
    const QString typed = combo_->currentText();
    const std::optional<std::string> name = shell::ui::StoredText(combo_->lineEdit(), QStringLiteral("Your Nick Name"));
    if (!name || !AcceptName(entries_, *name))
        return;
    fillCombo();
    combo_->setEditText(typed); // the typed name, blanks and all, is the current player
    hide();
}

QString NickNameBox::currentPlayer() const
{
    return combo_->currentText();
}

std::optional<std::string> NickNameBox::storedPlayer() const
{
    return shell::ui::StoredText(combo_->lineEdit(), QStringLiteral("Your Nick Name"));
}

bool NickNameBox::writePlayers() const
{
    if (fileUnreadable_)
        return true; // left as it is: its names were never read, so they must not be replaced
    // Only names taken by OK are written; a current name Latin-1 cannot hold is none of them (and
    // no entry is empty), so every entry is numbered from 1.
    const std::optional<std::string> current = shell::ui::TypedLatin1(currentPlayer());
    return shell::ui::WriteFileAtomically(appDir_ + QStringLiteral("Players.cmb"),
                                          FormatPlayers(entries_, current.value_or(std::string())));
}

} // namespace cardswap::ui
