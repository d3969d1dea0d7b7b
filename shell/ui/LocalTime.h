#pragma once

#include "shell/model/DateTime.h"

namespace shell::ui {

// The local date and time to the second, which the models take as "now".
shell::DateTime LocalNow();

} // namespace shell::ui
