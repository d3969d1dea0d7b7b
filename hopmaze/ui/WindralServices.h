#pragma once

#include "shell/model/DateTime.h"
#include "shell/model/Random.h"

#include <QString>
#include <functional>

// What the windral window takes from outside: the real ones by default, stand-ins in tests and
// benchmarks. None is owned.
namespace hopmaze::ui {

struct WindralServices {
    std::function<shell::DateTime()> now;  // empty: the local time
    shell::RandomSource* random = nullptr; // nullptr: seeded from the time of day at every New
    QString folder;                        // the program's folder; empty: where it runs from
};

} // namespace hopmaze::ui
