// Any bytes as a windral game file: reading must neither crash nor accept a game that is not on
// the board or does not write back as the same game. The input also edits a valid file, so that
// the reader is tried near its check values and not only on noise.
#include "hopmaze/model/GameFile.h"

#include <cstddef>
#include <cstdint>
#include <numeric>
#include <string_view>

namespace {

std::string ValidFile()
{
    hopmaze::SavedGame game;
    game.id = "seed";
    game.rows = 7;
    game.columns = 8;
    game.startColumn = 3;
    game.pieceCell.resize(57);
    std::iota(game.pieceCell.begin(), game.pieceCell.end(), 0);
    game.moves = {0, 12, 40, 7};
    return hopmaze::FormatGameFile(game);
}

void Check(std::string_view bytes)
{
    const hopmaze::ReadGameFile read = hopmaze::ParseGameFile(bytes);
    if (!read.game)
        return;
    const hopmaze::SavedGame& game = *read.game;
    const int n = game.rows * game.columns;
    if (game.rows < hopmaze::MinSize || game.rows > hopmaze::MaxSize || game.columns < hopmaze::MinSize ||
        game.columns > hopmaze::MaxSize || game.startColumn < 1 || game.startColumn > game.columns ||
        !hopmaze::IsLayout(game.pieceCell, n))
        __builtin_trap();
    for (int j = 1; j <= game.moveCount(); ++j)
        if (game.moves[static_cast<std::size_t>(j)] < 1 || game.moves[static_cast<std::size_t>(j)] > n)
            __builtin_trap();
    const hopmaze::ReadGameFile again = hopmaze::ParseGameFile(hopmaze::FormatGameFile(game));
    if (!again.game)
        __builtin_trap();
    const hopmaze::SavedGame& back = *again.game;
    if (back.id != game.id || back.rows != game.rows || back.columns != game.columns ||
        back.startColumn != game.startColumn || back.pieceCell != game.pieceCell || back.moves != game.moves)
        __builtin_trap();
    // Renaming keeps the check values of a file whose first line is its identifier, as written.
    const bool plainFirstLine = bytes.substr(0, game.id.size()) == game.id && bytes.size() > game.id.size() &&
                                (bytes[game.id.size()] == '\r' || bytes[game.id.size()] == '\n');
    if (plainFirstLine && !hopmaze::ParseGameFile(hopmaze::RenamedGameFile(bytes, "renamed")).game)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Check(bytes);
    static const std::string valid = ValidFile();
    std::string edited = valid;
    for (std::size_t i = 0; i + 2 < size; i += 3)
        edited[(static_cast<std::size_t>(data[i]) << 8 | data[i + 1]) % edited.size()] =
            static_cast<char>(data[i + 2]);
    Check(edited);
    return 0;
}
