#pragma once

#include "shell/model/DateTime.h"
#include "shell/model/Random.h"

#include <QString>
#include <functional>

namespace chipchain::ui {

// What the lattrix window takes from outside: the real ones by default, stand-ins in tests and
// benchmarks. None is owned.
struct LattrixServices {
    std::function<shell::DateTime()> now;  // empty: the local time
    shell::RandomSource* random = nullptr; // nullptr: reseeded from the time of day at every build
    QString folder;                        // the data files' folder; empty: the program's
};

} // namespace chipchain::ui
