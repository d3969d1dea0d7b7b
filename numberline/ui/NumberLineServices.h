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
    shell::RandomSource* random = nullptr; // nullptr: the window's own, seeded at each New
    QString folder; // the data files' folder, with a trailing separator; empty: the program's
};

} // namespace numberline::ui
