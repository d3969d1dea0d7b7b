#pragma once

#include <string_view>

namespace shell {

// Whether a game name the player typed can name a saved-game file inside the saved-games folder,
// once the folder and the extension are put around it: no path separator ("/" or "\"), no control
// character, not "." or ".." (blanks around it ignored), and none of the characters in refused,
// which a game adds where its own file format cannot hold them.
bool NamesFileInFolder(std::string_view name, std::string_view refused = {});

} // namespace shell
