#pragma once

#include "cardswap/model/CardTable.h"

#include <array>

class QAction;
class QMenuBar;

// The card games' menu bar: its items carry their control names as objectName, array items with
// their index ("mnu2Sets(0)"). The last items of the bar are status displays, not menus. Items an
// edition does not have stay nullptr.
namespace cardswap::ui {

struct CardGameMenus {
    Edition edition = Edition::Pellow;
    QAction* mnNG = nullptr;
    QAction* mnOpen = nullptr;
    QAction* mnuSave = nullptr;
    QAction* mnuSAs = nullptr;
    QAction* mnEx = nullptr;
    std::array<QAction*, 3> mnu2Sets{}; // pellow three, pellowone two
    std::array<QAction*, 2> mnuOrder{}; // not in murrel
    QAction* mnuLevel = nullptr;        // murrel's Level submenu and its three items
    QAction* mnu13 = nullptr;
    QAction* mnu26 = nullptr;
    QAction* mnu52 = nullptr;
    QAction* mnuNpl = nullptr;
    QAction* mnuZoom = nullptr; // not in pellowone
    QAction* mnuGR = nullptr;
    QAction* mnuAbout = nullptr;
    QAction* mnuBlank = nullptr;
    QAction* mnuID = nullptr;
    QAction* mnuScore = nullptr;
    QAction* mnuTime = nullptr;

    // pellow: the ticked card-set item; "One Card Set" when, against the ticks, none is.
    CardSetOption tickedCardSet() const;
    // Whether a deal now gives the second pack the second picture set.
    bool secondDesign() const;
    Order tickedOrder() const;
    // murrel: the ticked level item, Expert unless Beginner or Intermediate is ticked.
    Level tickedLevel() const;
    // murrel: a click on the item of that level.
    void chooseLevel(Level level) const;
};

// Fills the bar with the edition's items at their start-up captions, ticks and greying.
CardGameMenus BuildMenus(QMenuBar* bar, Edition edition);

} // namespace cardswap::ui
