// New on the largest lattrix board, 30 x 30 with 10 colours (2 700 cell items), from the command
// to the start arch placed.
#include "chipchain/ui/LattrixWindow.h"

#include <QAction>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

#include "QtBenchmarkMain.h"

namespace {

struct Window {
    QTemporaryDir folder;
    shell::SeededRandom random{1};
    std::unique_ptr<chipchain::ui::LattrixWindow> window;

    Window()
    {
        chipchain::ui::LattrixServices services;
        services.random = &random;
        services.folder = folder.path() + QLatin1Char('/');
        window = std::make_unique<chipchain::ui::LattrixWindow>(services);
        window->start();
    }
    void newGame(const chipchain::GameParameters& params)
    {
        window->setParams(params);
        window->menus().mnuNew->trigger();
        benchmark::DoNotOptimize(window->board().ChipCount);
    }
};

// New after New on the largest board.
void NewLargestBoard(benchmark::State& state)
{
    Window w;
    for (auto _ : state)
        w.newGame({30, 30, 10, 10});
}

// The largest board after the smallest: 2 400 cells more to make. Timed together with the build
// of the small board that makes the next round start from it again.
void NewLargestAfterSmallest(benchmark::State& state)
{
    Window w;
    for (auto _ : state) {
        w.newGame({10, 10, 10, 10});
        w.newGame({30, 30, 10, 10});
    }
}

// The first New of a run on the largest board: every cell item made.
void FirstNewLargestBoard(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<Window>();
        state.ResumeTiming();
        w->newGame({30, 30, 10, 10});
        state.PauseTiming();
        w.reset();
        state.ResumeTiming();
    }
}

BENCHMARK(NewLargestBoard)->Unit(benchmark::kMillisecond);
BENCHMARK(NewLargestAfterSmallest)->Unit(benchmark::kMillisecond);
BENCHMARK(FirstNewLargestBoard)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunQtBenchmarks(argc, argv);
}
