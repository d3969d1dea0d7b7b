#pragma once

#include "shell/model/Program.h"

#include <ostream>

namespace shell {

// The program's name in the test list and in failure messages.
inline const char* NameOf(Program program)
{
    // In the order of the enumeration.
    static const char* const names[] = {"Pellow",      "PellowOne", "Murrel", "Sorvane",
                                        "FreeSorvane", "Lattrix",   "Sekkor", "Windral"};
    return names[static_cast<int>(program)];
}

inline void PrintTo(Program program, std::ostream* os)
{
    *os << NameOf(program);
}

} // namespace shell
