// What a sekkor player waits for: New at size 9 with prohibited nozzles, from the command to the
// last scene item, and the model's part of it alone; Open of a size-9 game with 271 moves in each
// attempt (read, check, rebuild, sliders), and the saved-game codec alone both ways.
#include "lattice/model/LatticeBoard.h"
#include "lattice/model/LatticeSession.h"
#include "lattice/model/SavedGame.h"
#include "lattice/ui/LatticeView.h"
#include "lattice/ui/SekkorWindow.h"
#include "shell/ui/Files.h"

#include <QAction>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "QtBenchmarkMain.h"

namespace {

// The folder, random source and services are declared before the window, so they outlive it; the
// window is handed a pointer to random. Setting up and choosing the size happen before the loop
// and are not timed.
void NewSizeNine(benchmark::State& state)
{
    QTemporaryDir folder;
    shell::SeededRandom random(1);
    lattice::ui::SekkorServices services;
    services.random = &random;
    services.folder = folder.path();
    lattice::ui::SekkorWindow window(services);
    window.start();
    window.menus().mnOp[5]->trigger();
    for (auto _ : state) {
        window.menus().mnNew->trigger();
        benchmark::DoNotOptimize(window.board()->pointCount());
    }
}

// Uses the same seed and size choice 5 as NewSizeNine but no window, so the difference between the
// two is roughly the cost of the user interface.
void NewSizeNineModel(benchmark::State& state)
{
    shell::SeededRandom random(1);
    lattice::LatticeSession session;
    session.options.size.choose(5);
    for (auto _ : state) {
        // The random source is not reseeded between rounds, so it runs on through one repeatable
        // sequence.
        session.newGame("AB12cd", random);
        benchmark::DoNotOptimize(session.game().initialCell());
    }
}

BENCHMARK(NewSizeNine)->Unit(benchmark::kMillisecond);
BENCHMARK(NewSizeNineModel)->Unit(benchmark::kMicrosecond);

// Makes a game without playing it: each point's step is copied from a random board, and every
// nozzle becomes a move in both attempts.
lattice::SavedGame LargestGame()
{
    shell::SeededRandom random(1);
    const lattice::LatticeBoard board = lattice::BuildRandomBoard(9, false, random);
    lattice::SavedGame game;
    game.gameId = "AB12cd";
    game.settings = {9, -1, -1, 0, 0};
    for (int i = 1; i <= board.pointCount(); ++i) {
        game.steps.push_back(board.cellStep(i));
        if (board.isNozzle(i)) {
            game.moves[0].push_back(i);
            // Inserting at the front reverses the second attempt: nozzles 3, 8, 12 give 3, 8, 12
            // in the first and 12, 8, 3 here.
            game.moves[1].insert(game.moves[1].begin(), i);
        }
    }
    // front() needs at least one nozzle on the board, as it is undefined on an empty list.
    game.initialCell = game.moves[0].front();
    return game;
}

void OpenSizeNine(benchmark::State& state)
{
    QTemporaryDir folder;
    QDir(folder.path()).mkdir(QStringLiteral("Games"));
    // The file's base name must match the name given to openNamed below.
    shell::ui::WriteFileAtomically(folder.path() + QStringLiteral("/Games/AB12cd.skr"),
                                   lattice::FormatSavedGame(LargestGame()));
    lattice::ui::SekkorServices services;
    services.folder = folder.path();
    lattice::ui::SekkorWindow window(services);
    window.start();
    for (auto _ : state) {
        window.openNamed(QStringLiteral("AB12cd"));
        benchmark::DoNotOptimize(window.board()->pointCount());
    }
}

// Each round formats and parses in memory, so the time is the sum of both directions with no disk
// access.
void CodecBothWays(benchmark::State& state)
{
    const lattice::SavedGame game = LargestGame();
    for (auto _ : state) {
        const std::string bytes = lattice::FormatSavedGame(game);
        benchmark::DoNotOptimize(lattice::ParseSavedGame(bytes));
    }
}

BENCHMARK(OpenSizeNine)->Unit(benchmark::kMillisecond);
BENCHMARK(CodecBothWays)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunQtBenchmarks(argc, argv);
}
