#pragma once

class QAction;
class QMenuBar;

// The game identifier's item on a menu bar. A long identifier, or a narrow window, would push it
// into the bar's overflow arrow, out of sight; instead the blank items that space the bar out give
// their room up first, then the identifier takes what the other items leave, its text elided with
// "…" when that is too little, and its tooltip holds the whole text. The item's own text stays
// whole.
namespace shell::ui {

void KeepIdentifierInSight(QMenuBar* bar, QAction* item);

// The narrowest the bar can be with every visible item whole.
int MenuBarFullWidth(const QMenuBar* bar);

} // namespace shell::ui
