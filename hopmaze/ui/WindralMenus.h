#pragma once

#include <array>

class QAction;
class QMenuBar;

// windral's menu bar: its items carry their control names as objectName, array items with their
// index ("mr(5)"). The last two items of the bar are a spacer and the game identifier.
namespace hopmaze::ui {

inline constexpr int SizeItems = 10; // "7" .. "16"

struct WindralMenus {
    QAction* mnuNew = nullptr;
    QAction* mnuOpen = nullptr;
    QAction* mnuRep = nullptr;
    std::array<QAction*, 2> mnuSave{}; // Save, Save As
    QAction* mnuEdit = nullptr;
    QAction* mnuExit = nullptr;
    QAction* mnuPrompt = nullptr;
    std::array<QAction*, SizeItems> mr{};
    std::array<QAction*, SizeItems> mc{};
    QAction* mnuRules = nullptr;
    QAction* mnuAbout = nullptr;
    QAction* mnuBlnk3 = nullptr;
    QAction* mnuID = nullptr;
};

// Fills the bar with the items at their start-up captions, ticks and greying.
WindralMenus BuildWindralMenus(QMenuBar* bar);

} // namespace hopmaze::ui
