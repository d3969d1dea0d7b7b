/*
 * Shows the stored identifiers and reports the answer once. start() begins a wait, and OK, Cancel
 * and the closing window all finish it through end().
 */
#include "numberline/ui/OpenPanel.h"

#include "shell/ui/PanelLook.h"

#include <QComboBox>
#include <QPushButton>

namespace numberline::ui {

OpenPanel::OpenPanel(Variant variant, QWidget* parent)
    : QGroupBox(QStringLiteral("Select Game ID"), parent)
{
    const bool free = variant == Variant::FreeSorvane;
    shell::ui::StylePanel(this, QStringLiteral("Frame2"), 1560, free ? 1290 : 570, 3075, 1575);

    combo1_ = shell::ui::PanelList(this, QStringLiteral("Combo1"), 240, 450, 2655, 405);
    // Connected to activated, which Qt sends only for the user's own picks, so filling the list
    // cannot enable OK. Items count from 0 and records from 1: the third item, index 2, is record
    // 3.
    connect(combo1_, &QComboBox::activated, this, [this](int index) {
        openChoice_ = index + 1;
        ok_->setEnabled(true);
    });

    ok_ = shell::ui::PanelButton(this, QStringLiteral("Command3(0)"), QStringLiteral("OK"), free ? 1710 : 360,
                                 960);
    cancel_ = shell::ui::PanelButton(this, QStringLiteral("Command3(1)"), QStringLiteral("Cancel"),
                                     free ? 450 : 1560, 960);
    ok_->setEnabled(false);
    connect(ok_, &QPushButton::clicked, this, [this] { end(0); });
    connect(cancel_, &QPushButton::clicked, this, [this] { end(-1); });
}

void OpenPanel::start(const QStringList& identifiers)
{
    ok_->setEnabled(false);
    shell::ui::FillPanelList(combo1_, identifiers);
    show();
    raise();
    openWait_ = 1;
    waiting_ = true;
    combo1_->setFocus();
}

void OpenPanel::windowClosing()
{
    end(2);
}

void OpenPanel::end(int openWait)
{
    if (!waiting_)
        return;
    openWait_ = openWait;
    // Cleared before the signal, so a second ending during or after it does nothing.
    waiting_ = false;
    hide();
    emit finished(openWait_, openChoice_);
}

} // namespace numberline::ui
