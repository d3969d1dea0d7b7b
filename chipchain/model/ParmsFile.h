#pragma once

#include "chipchain/model/ColorStore.h"
#include "chipchain/model/GameParameters.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// "Parms.dat": the four game parameters (in the order Rows, Cols, Chips, Colors) and the 13
// colours of the store, one print-form number a line.
namespace chipchain {

// Four 16-bit parameters and 13 32-bit colours, each in print form and CR LF (" -32768 ",
// "-2147483648 " and a line end).
inline constexpr std::size_t MaxParmsBytes = 4 * 9 + 13 * 14;

struct Parms {
    GameParameters params;
    ColorStore colors = DefaultColors();
    friend bool operator==(const Parms&, const Parms&) = default;
};

// The range Options offers for a parameter, and its default.
struct ParameterRange {
    int minimum;
    int maximum;
    int defaultValue;
};
inline constexpr ParameterRange RowsRange{10, 30, 12};
inline constexpr ParameterRange ColsRange{10, 30, 12};
inline constexpr ParameterRange ChipsRange{4, 10, 5};
inline constexpr ParameterRange ColorsRange{2, 10, 6};

Parms DefaultParms();

// The settings in a file, or the defaults when there is none. Whatever cannot be used falls back
// to its own default: a parameter outside its range (the zeros a close before any game writes),
// a colour that is no 32-bit number, and every line missing at the end.
Parms ReadParms(std::optional<std::string_view> bytes);

// The 17 lines, each ended by CR LF.
std::string WriteParms(const Parms& parms);

} // namespace chipchain
