// windral's largest saved game: a 16 x 16 board with 32767 hops, opened (read, tested, adopted
// and built) and saved, as Open and Save run them.
#include "QtBenchmarkMain.h"
#include "hopmaze/model/GameFile.h"
#include "hopmaze/ui/WindralWindow.h"
#include "shell/ui/Files.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <numeric>

namespace {

hopmaze::SavedGame LongestGame()
{
    hopmaze::SavedGame game;
    game.id = "longest";
    game.rows = game.columns = 16;
    game.startColumn = 8;
    // Slot 0 is filler: 16 x 16 gives cells 1 to 256, and iota puts piece n in cell n.
    game.pieceCell.resize(257);
    std::iota(game.pieceCell.begin(), game.pieceCell.end(), 0);
    // Moves count from 1 as well, so the extra slot 0 stays 0.
    game.moves.assign(hopmaze::MaxMoveCount + 1, 0);
    // Targets stay within 1 to 256 and no two in a row are equal: j = 1 gives 2, j = 255 gives
    // 256, j = 256 wraps to 1.
    for (int j = 1; j <= hopmaze::MaxMoveCount; ++j)
        game.moves[static_cast<std::size_t>(j)] = 1 + j % 256;
    return game;
}

struct Folder {
    QTemporaryDir dir;
    shell::SeededRandom random{1};
    // Declared after dir and random, so it is destroyed before them; the services it is built from
    // point to random.
    std::unique_ptr<hopmaze::ui::WindralWindow> window;
    QString path;

    Folder()
    {
        hopmaze::ui::WindralServices services;
        services.random = &random;
        services.folder = dir.path();
        window = std::make_unique<hopmaze::ui::WindralWindow>(services);
        // The window names the games folder, so it must exist before the path is made and the file
        // written.
        QDir().mkpath(window->gamesFolder());
        path = window->gamesFolder() + QStringLiteral("longest.wdg");
        shell::ui::WriteFileAtomically(path, hopmaze::FormatGameFile(LongestGame()));
    }
};

void OpenLongestGame(benchmark::State& state)
{
    Folder folder;
    for (auto _ : state) {
        // Reading and parsing are timed with the adoption; both dereferences rely on the file
        // written by Folder.
        const hopmaze::ReadGameFile read =
            hopmaze::ParseGameFile(*shell::ui::ReadFileBytes(folder.path, hopmaze::MaxGameFileBytes));
        folder.window->game().Adopt(*read.game, folder.random, {});
        benchmark::DoNotOptimize(folder.window->game().LoadedMoveCount);
    }
}
BENCHMARK(OpenLongestGame)->Unit(benchmark::kMillisecond);

void SaveLongestGame(benchmark::State& state)
{
    Folder folder;
    // Built once outside the loop, so a round times only formatting and writing over the same
    // path.
    const hopmaze::SavedGame game = LongestGame();
    for (auto _ : state)
        benchmark::DoNotOptimize(shell::ui::WriteFileAtomically(folder.path, hopmaze::FormatGameFile(game)));
}
BENCHMARK(SaveLongestGame)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunQtBenchmarks(argc, argv);
}
