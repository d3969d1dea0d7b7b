#pragma once

namespace shell {

// The eight programs of the suite. Shared components (rules viewer, About box, game-over panel)
// look up their per-program settings by this value.
enum class Program { Pellow, PellowOne, Murrel, Sorvane, FreeSorvane, Lattrix, Sekkor, Windral };

} // namespace shell
