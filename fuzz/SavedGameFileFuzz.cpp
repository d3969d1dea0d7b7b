// Any bytes as a saved game: reading must neither crash nor accept a game that breaks its own
// bounds, and what it accepts writes out and reads back as itself.
#include "chipchain/model/SavedGameFile.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

namespace {

// A small valid file; the input also edits a copy of it, so that the reader is tried near its
// valid forms and not only on noise.
const char* const Valid = " 2 \r\n 3 \r\n 2 \r\n 2 \r\n 2 \r\n"
                          "-2147483633 \r\n 1 \r\n 2 \r\n 3 \r\n 4 \r\n 5 \r\n 6 \r\n 7 \r\n 8 \r\n 9 \r\n"
                          " 10 \r\n 11 \r\n-2147483634 \r\n"
                          "01, 02, 01\r\n02, 02, 01\r\n 3 ,  4 \r\n3, 01, 01\r\n4, 02, 02\r\n\r\n";

void Check(std::string_view bytes)
{
    const auto result = chipchain::ParseSavedGameFile(bytes);
    const auto* game = std::get_if<chipchain::SavedGame>(&result);
    if (!game)
        return;
    const int cells = game->rows * game->cols;
    if (game->rows < 0 || game->rows > chipchain::MaxBoardSide || game->cols < 0 ||
        game->cols > chipchain::MaxBoardSide || game->chips < 0 || game->chips > chipchain::MaxChips ||
        game->chips > cells || game->colors < 0 || game->colors > chipchain::MaxColors ||
        game->boardBytes.size() != static_cast<std::size_t>(cells) ||
        game->chipStart.size() != static_cast<std::size_t>(game->chips))
        __builtin_trap();
    for (const int colour : game->boardBytes)
        if (colour < 1 || colour > game->colors)
            __builtin_trap();
    for (const chipchain::SavedMove& move : game->moves)
        if (move.from < 0 || move.from >= cells || move.to < 0 || move.to >= cells || move.chip < 1 ||
            move.chip > game->chips)
            __builtin_trap();
    const auto again = chipchain::ParseSavedGameFile(chipchain::FormatSavedGameFile(*game));
    const auto* back = std::get_if<chipchain::SavedGame>(&again);
    if (!back || *back != *game)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Check(bytes);

    // Every two bytes: a place in the valid file and the character to put there.
    static const std::string valid = Valid;
    std::string edited = valid;
    for (std::size_t i = 0; i + 1 < size; i += 2)
        edited[data[i] % edited.size()] = static_cast<char>(data[i + 1]);
    Check(edited);
    return 0;
}
