#pragma once

class QAction;
class QMenuBar;

namespace chipchain::ui {

// The menu bar of frmLattrix: Game, Tools, Help, then the blank spacer and the game identifier.
struct LattrixMenus {
    QAction* mnuNew = nullptr;
    QAction* mnuOpen = nullptr;
    QAction* mnuSave[2] = {nullptr, nullptr}; // Save, Save As
    QAction* mnuExit = nullptr;
    QAction* mnuOpt = nullptr;
    QAction* mnuRules = nullptr;
    QAction* mnuAbout = nullptr;
    QAction* MnuGameID = nullptr;
};

LattrixMenus BuildLattrixMenus(QMenuBar* bar);

} // namespace chipchain::ui
