#pragma once

#include "shell/model/DateTime.h"
#include "shell/model/Random.h"
#include "shell/ui/LocalTime.h"
#include "shell/ui/Pacer.h"

#include <QString>
#include <functional>
#include <string>

// What the card windows take from outside: the real ones by default, stand-ins in tests and
// benchmarks. None is owned.
namespace cardswap::ui {

struct TableServices {
    shell::ui::Pacer* pacer = nullptr;             // nullptr: a real pacer of the play form's own
    std::function<void(const std::string&)> sound; // empty: the card sound device
    std::function<shell::DateTime()> now;          // empty: the local time
    shell::RandomSource* random = nullptr;         // nullptr: seeded from the time of day at load
    QString folder;                                // the data files' folder; empty: the program's
};

using shell::ui::LocalNow;

} // namespace cardswap::ui
