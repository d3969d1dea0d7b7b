#pragma once

#include "numberline/model/Variant.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

// The test list names a case by the program it runs as.
namespace numberline {

inline const char* ProgramName(Variant variant)
{
    return variant == Variant::Sorvane ? "sorvane" : "freesorvane";
}

inline void PrintTo(Variant variant, std::ostream* os)
{
    *os << ProgramName(variant);
}

namespace test {

inline std::string BuildName(const ::testing::TestParamInfo<Variant>& info)
{
    return ProgramName(info.param);
}

} // namespace test
} // namespace numberline
