#pragma once

#include "shell/model/Program.h"

namespace numberline {

// The two programs built from this code: sorvane, and freesorvane, whose fifth colour is replaced
// by free cells without numbers.
enum class Variant { Sorvane, FreeSorvane };

constexpr shell::Program ProgramOf(Variant variant)
{
    return variant == Variant::Sorvane ? shell::Program::Sorvane : shell::Program::FreeSorvane;
}

// The colour number of the free cells in freesorvane.
inline constexpr int FreeColor = 5;

} // namespace numberline
