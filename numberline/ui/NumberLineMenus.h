#pragma once

#include <array>

class QAction;
class QMenuBar;

// The number-line window's menu bar; every item carries its control name as objectName, array
// items with their index ("mnuNew_Open(1)"). The bar ends with the game identifier.
namespace numberline::ui {

struct NumberLineMenus {
    QAction* mnuGame = nullptr;
    std::array<QAction*, 2> mnuNew_Open{}; // New Game, Open Game
    QAction* mnuEmp1 = nullptr;
    std::array<QAction*, 2> mnuSave{}; // Save, Save As
    QAction* mnuEdit = nullptr;
    QAction* mnuEmp2 = nullptr;
    QAction* mnuExit = nullptr;
    QAction* mnuHelp = nullptr;
    QAction* mnuRules = nullptr;
    QAction* mnuAbout = nullptr;
    QAction* mnuBlank = nullptr;
    QAction* mnuID = nullptr;
};

// Fills the bar at its start-up captions; Save and Save As wait for the first board.
NumberLineMenus BuildMenus(QMenuBar* bar);

} // namespace numberline::ui
