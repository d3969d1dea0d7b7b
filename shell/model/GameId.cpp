#include "shell/model/GameId.h"

namespace shell {

GameId DateCode(const DateTime& now)
{
    const int fields[] = {now.year() % 100, now.month(), now.day(), now.hour(), now.minute(), now.second()};
    GameId id;
    for (int v : fields) {
        // Only the year can pass 61; such a field has no character.
        if (v >= 0 && v < static_cast<int>(IdAlphabet.size()))
            id += IdAlphabet[static_cast<std::size_t>(v)];
    }
    return id;
}

} // namespace shell
