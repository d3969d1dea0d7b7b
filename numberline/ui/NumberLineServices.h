#pragma once

#include "shell/model/DateTime.h"
#include "shell/model/Random.h"

#include <QString>
#include <functional>

// What the number-line window takes from outside: the real ones by default, stand-ins in tests
// and benchmarks. None is owned.
namespace numberline::ui {

struct NumberLineServices {
    std::function<shell::DateTime()> now;  // empty: the local time
    shell::RandomSource* random = nullptr; // nullptr: the window's own generator, seeded at each New
    // Whether New seeds the generator from the seconds since midnight; tests feed fixed fractions.
    bool seedAtNew = true;
    QString folder; // the data files' folder, with a trailing separator; empty: the program's
};

} // namespace numberline::ui
