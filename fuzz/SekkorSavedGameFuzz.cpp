// Any bytes as a sekkor saved game: reading must neither crash nor accept a file whose game does
// not write back into bytes that read as the same game, and an accepted game must build its board.
// The identifier alone may read back shorter: like any text line it is read up to a comma, and a
// quote can have hidden one.
#include "lattice/model/LatticeBoard.h"
#include "lattice/model/SavedGame.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const lattice::SavedGameParse parsed = lattice::ParseSavedGame(bytes);
    if (!parsed.game)
        return 0;
    const lattice::SavedGame& game = *parsed.game;
    const lattice::SavedGameParse again = lattice::ParseSavedGame(lattice::FormatSavedGame(game));
    if (!again.game)
        std::abort();
    lattice::SavedGame read = *again.game;
    read.gameId = game.gameId;
    if (!(read == game))
        std::abort();
    const lattice::LatticeBoard board = lattice::BuildSavedBoard(game.size(), game.steps, game.prohibited);
    if (board.pointCount() != static_cast<int>(game.steps.size()))
        std::abort();
    return 0;
}
