/*
 * Converts the settings between text and Parms. ReadParms takes the fields in the order WriteParms
 * puts them out and judges each on its own, so one bad line costs only its own value. Reading and
 * writing the file itself is left to the caller.
 */
#include "chipchain/model/ParmsFile.h"

#include "shell/model/FieldReader.h"
#include "shell/model/Text.h"

#include <cctype>
#include <limits>

namespace chipchain {

namespace {

// A whole number and nothing else (blanks around it already gone).
std::optional<long long> WholeNumber(const std::string& field)
{
    const std::string text = shell::Trim(field);
    std::size_t digits = text.size();
    if (!text.empty() && (text[0] == '-' || text[0] == '+'))
        --digits;
    // A lone sign has no digits and is refused. Twelve digits cover every 32-bit value and still
    // fit a long long, so callers can check the range afterwards.
    if (digits == 0 || digits > 12)
        return std::nullopt;
    for (std::size_t i = text.size() - digits; i < text.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return std::nullopt;
    return shell::ReadNumber(text);
}

int ReadParameter(shell::FieldReader& reader, const ParameterRange& range)
{
    if (reader.atEnd())
        return range.defaultValue;
    // The field is consumed even when it is refused, so the next one keeps its place: a Rows line
    // of 0 gives 12 and Cols is still read from its own line.
    const std::optional<long long> value = WholeNumber(reader.next());
    if (!value || *value < range.minimum || *value > range.maximum)
        return range.defaultValue;
    return static_cast<int>(*value);
}

std::int32_t ReadColor(shell::FieldReader& reader, std::int32_t fallback)
{
    if (reader.atEnd())
        return fallback;
    const std::optional<long long> value = WholeNumber(reader.next());
    // The range is checked before narrowing; 4294967295 would otherwise turn into -1, a
    // valid-looking colour.
    if (!value || *value < std::numeric_limits<std::int32_t>::min() ||
        *value > std::numeric_limits<std::int32_t>::max())
        return fallback;
    return static_cast<std::int32_t>(*value);
}

} // namespace

Parms DefaultParms()
{
    Parms parms;
    // This list follows the member order, Colors before Chips, unlike the file, where Chips comes
    // first.
    parms.params = {RowsRange.defaultValue, ColsRange.defaultValue, ColorsRange.defaultValue,
                    ChipsRange.defaultValue};
    return parms;
}

Parms ReadParms(std::optional<std::string_view> bytes)
{
    Parms parms = DefaultParms();
    if (!bytes)
        return parms;
    shell::FieldReader reader(*bytes);
    parms.params.Rows = ReadParameter(reader, RowsRange);
    parms.params.Cols = ReadParameter(reader, ColsRange);
    parms.params.Chips = ReadParameter(reader, ChipsRange);
    parms.params.Colors = ReadParameter(reader, ColorsRange);
    const ColorStore defaults = DefaultColors();
    for (std::size_t i = 0; i < parms.colors.size(); ++i)
        parms.colors[i] = ReadColor(reader, defaults[i]);
    return parms;
}

std::string WriteParms(const Parms& parms)
{
    std::string text;
    // The order must match the reads in ReadParms.
    for (const int value : {parms.params.Rows, parms.params.Cols, parms.params.Chips, parms.params.Colors})
        text += shell::PrintNumber(value) + "\r\n";
    for (const std::int32_t color : parms.colors)
        text += shell::PrintNumber(color) + "\r\n";
    return text;
}

} // namespace chipchain
