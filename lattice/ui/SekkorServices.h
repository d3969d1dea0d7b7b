#pragma once

#include "shell/model/DateTime.h"
#include "shell/model/Random.h"

#include <QString>
#include <functional>

namespace lattice::ui {

// What the sekkor window takes from outside: the real ones by default, stand-ins in tests and
// benchmarks. None is owned.
struct SekkorServices {
    std::function<shell::DateTime()> now;  // empty: the local time
    shell::RandomSource* random = nullptr; // nullptr: the window's own, seeded from the time of day
    QString folder;                        // the program's folder; empty: AppDir()
};

} // namespace lattice::ui
