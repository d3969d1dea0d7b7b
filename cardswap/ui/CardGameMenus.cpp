#include "cardswap/ui/CardGameMenus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace cardswap::ui {

namespace {

QMenu* AddMenu(QMenuBar* bar, const char* name, const QString& caption)
{
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(QLatin1String(name));
    menu->menuAction()->setObjectName(QLatin1String(name));
    return menu;
}

QAction* AddItem(QWidget* menu, const QString& name, const QString& caption)
{
    auto* action = new QAction(caption, menu);
    action->setObjectName(name);
    menu->addAction(action);
    return action;
}

QAction* AddItem(QWidget* menu, const char* name, const QString& caption)
{
    return AddItem(menu, QLatin1String(name), caption);
}

// The rows of dashes between groups are ordinary items that do nothing when chosen.
const QString ShortDashes = QStringLiteral("--------");
const QString LongDashes = QStringLiteral("-------------------");

// Ticked items of which exactly one stays ticked: choosing the ticked one again keeps it. Ticked
// by hand rather than by an exclusive group, so that they show check marks, not radio buttons.
template <std::size_t N> void MakeChoice(std::array<QAction*, N>& items)
{
    for (QAction* item : items) {
        item->setCheckable(true);
        QObject::connect(item, &QAction::triggered, item, [items, item] {
            for (QAction* other : items)
                other->setChecked(other == item);
        });
    }
    items[0]->setChecked(true);
}

} // namespace

CardSetOption CardGameMenus::tickedCardSet() const
{
    if (mnu2Sets[2] && mnu2Sets[2]->isChecked())
        return CardSetOption::TwoDifferent;
    if (mnu2Sets[1] && mnu2Sets[1]->isChecked())
        return CardSetOption::TwoSimilar;
    return CardSetOption::OneSet;
}

Order CardGameMenus::tickedOrder() const
{
    return mnuOrder[1] && mnuOrder[1]->isChecked() ? Order::Full : Order::ColourOnly;
}

CardGameMenus BuildMenus(QMenuBar* bar, Edition)
{
    CardGameMenus m;
    // The status items belong to the window's own bar, never to a desktop-wide one.
    bar->setNativeMenuBar(false);

    QMenu* game = AddMenu(bar, "mng", QStringLiteral("&Game"));
    m.mnNG = AddItem(game, "mnNG", QStringLiteral("&New"));
    m.mnOpen = AddItem(game, "mnOpen", QStringLiteral("&Open"));
    AddItem(game, "mnuSep1", ShortDashes);
    m.mnuSave = AddItem(game, "mnuSave", QStringLiteral("&Save"));
    m.mnuSAs = AddItem(game, "mnuSAs", QStringLiteral("Save &As ..."));
    // Nothing to store before the first deal.
    m.mnuSAs->setEnabled(false);
    AddItem(game, "mnuSep0", ShortDashes);
    m.mnEx = AddItem(game, "mnEx", QStringLiteral("&Exit"));

    QMenu* options = AddMenu(bar, "mnuOpt", QStringLiteral("O&ptions"));
    m.mnu2Sets[0] = AddItem(options, QStringLiteral("mnu2Sets(0)"), QStringLiteral("One Card Se&t"));
    m.mnu2Sets[1] = AddItem(options, QStringLiteral("mnu2Sets(1)"), QStringLiteral("Two Si&milar Card Sets"));
    m.mnu2Sets[2] =
        AddItem(options, QStringLiteral("mnu2Sets(2)"), QStringLiteral("Two&Different Card Sets"));
    MakeChoice(m.mnu2Sets);
    AddItem(options, "mnuSep2", LongDashes);
    m.mnuOrder[0] = AddItem(options, QStringLiteral("mnuOrder(0)"), QStringLiteral("&Colour Order Only"));
    m.mnuOrder[1] = AddItem(options, QStringLiteral("mnuOrder(1)"), QStringLiteral("&Full Order"));
    MakeChoice(m.mnuOrder);
    AddItem(options, "mnuSep3", LongDashes)->setEnabled(false);
    m.mnuNpl = AddItem(options, "mnuNpl", QStringLiteral("Ne&w Player"));
    AddItem(options, "mnuSep4", LongDashes);
    m.mnuZoom = AddItem(options, "mnuZoom", QStringLiteral("Zoom Card"));
    m.mnuZoom->setCheckable(true);

    QMenu* help = AddMenu(bar, "mnuHelp", QStringLiteral("Help"));
    m.mnuGR = AddItem(help, "mnuGR", QStringLiteral("Game &Rules"));
    m.mnuAbout = AddItem(help, "mnuAbout", QStringLiteral("&About Game"));

    m.mnuBlank = AddItem(bar, "mnuBlank", QString(15, QLatin1Char(' ')));
    m.mnuBlank->setEnabled(false);
    m.mnuID = AddItem(bar, "mnuID", QStringLiteral("Game ID:    "));
    m.mnuScore = AddItem(bar, "mnuScore", QStringLiteral("Score:"));
    m.mnuTime = AddItem(bar, "mnuTime", QStringLiteral("Timer:"));
    return m;
}

} // namespace cardswap::ui
