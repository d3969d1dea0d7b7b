#pragma once

#include "cardswap/model/CardTable.h"

#include <array>

class QAction;
class QMenuBar;

// The card games' menu bar: its items carry their control names as objectName, array items with
// their index ("mnu2Sets(0)"). The last items of the bar are status displays, not menus.
namespace cardswap::ui {

struct CardGameMenus {
    QAction* mnNG = nullptr;
    QAction* mnOpen = nullptr;
    QAction* mnuSave = nullptr;
    QAction* mnuSAs = nullptr;
    QAction* mnEx = nullptr;
    std::array<QAction*, 3> mnu2Sets{};
    std::array<QAction*, 2> mnuOrder{};
    QAction* mnuNpl = nullptr;
    QAction* mnuZoom = nullptr;
    QAction* mnuGR = nullptr;
    QAction* mnuAbout = nullptr;
    QAction* mnuBlank = nullptr;
    QAction* mnuID = nullptr;
    QAction* mnuScore = nullptr;
    QAction* mnuTime = nullptr;

    // The ticked card-set item; "One Card Set" when, against the ticks, none is.
    CardSetOption tickedCardSet() const;
    Order tickedOrder() const;
};

// Fills the bar with the items at their start-up captions, ticks and greying.
CardGameMenus BuildMenus(QMenuBar* bar, Edition edition);

} // namespace cardswap::ui
