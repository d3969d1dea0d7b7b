// Any bytes as "Parms.dat": the settings read must always be usable, every parameter in the range
// Options offers, and writing them and reading them back must give them again.
#include "chipchain/model/ParmsFile.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

bool InRange(int value, const chipchain::ParameterRange& range)
{
    return value >= range.minimum && value <= range.maximum;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const chipchain::Parms parms = chipchain::ReadParms(text);
    const chipchain::GameParameters& p = parms.params;
    if (!InRange(p.Rows, chipchain::RowsRange) || !InRange(p.Cols, chipchain::ColsRange) ||
        !InRange(p.Chips, chipchain::ChipsRange) || !InRange(p.Colors, chipchain::ColorsRange))
        __builtin_trap();
    if (!(chipchain::ReadParms(chipchain::WriteParms(parms)) == parms))
        __builtin_trap();
    return 0;
}
