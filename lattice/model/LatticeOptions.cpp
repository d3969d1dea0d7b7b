/*
 * Turns the menus' choices into the strings recorded for a new game; the defaults with attempt 0
 * selected give "7", "-1", "0", "0", "0".
 */
#include "lattice/model/LatticeOptions.h"

namespace lattice {

namespace {
std::string Flag(bool value)
{
    return value ? "-1" : "0";
}
} // namespace

std::vector<std::string> NewGameSettings(const LatticeOptions& options, int selectedAttempt)
{
    return {std::to_string(options.boardSize()), Flag(selectedAttempt == 0),
            Flag(options.prohibited.enabled(0)), Flag(options.initial.enabled(0)),
            Flag(options.colour.enabled(0))};
}

} // namespace lattice
