#pragma once

#include "lattice/model/LatticeOptions.h"

#include <array>

class QAction;
class QMenuBar;

// The menu bar of frmSekkor: every item carries its control name as objectName, array items with
// their index ("mnOp(3)"). The two last items of the bar are a spacer and the game identifier.
namespace lattice::ui {

struct SekkorMenus {
    QAction* mnNew = nullptr;
    QAction* mnOpen = nullptr;
    QAction* mnSave = nullptr;
    QAction* mnSaveAs = nullptr;
    QAction* mnExit = nullptr;
    std::array<QAction*, 6> mnOp{};
    QAction* mnuOrig = nullptr;
    std::array<QAction*, 2> mnuProh{};
    std::array<QAction*, 2> mnuInit{};
    std::array<QAction*, 2> mnuCPColor{};
    QAction* mnGrid = nullptr;
    QAction* mnuRules = nullptr;
    QAction* mnuAbout = nullptr;
    QAction* mnuBlnkA = nullptr;
    QAction* mnuID = nullptr;

    // Ticks and greys the option items as the choices stand.
    void show(const LatticeOptions& options) const;
    // The spacer stands only where the whole bar fits the window's width, so that a narrow
    // window shows the identifier instead of hiding it behind the bar's extension button.
    void fitTo(QMenuBar* bar, int width) const;
};

// Fills the bar with its items at their start-up captions and states.
SekkorMenus BuildSekkorMenus(QMenuBar* bar);

} // namespace lattice::ui
