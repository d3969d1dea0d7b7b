#pragma once

#include "shell/ui/Dialogs.h"

namespace test_support {

// Scripted answers to every blocking dialog for as long as the fixture that holds them lives.
struct InstalledDialogs : shell::ui::ScriptedDialogs {
    InstalledDialogs() { shell::ui::Dialogs::install(this); }
    ~InstalledDialogs() override { shell::ui::Dialogs::install(nullptr); }
    InstalledDialogs(const InstalledDialogs&) = delete;
    InstalledDialogs& operator=(const InstalledDialogs&) = delete;
};

} // namespace test_support
