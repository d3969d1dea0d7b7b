// windral's largest board: the build into the scene (256 circles, 256 labels, 90 lines) and one
// hop with its re-marking, as New and a click run them.
#include "QtBenchmarkMain.h"
#include "hopmaze/model/HopRules.h"
#include "hopmaze/ui/BoardFrame.h"
#include "hopmaze/ui/WindralWindow.h"

#include <QAction>
#include <benchmark/benchmark.h>

namespace {

struct Window {
    shell::SeededRandom random{1};
    std::unique_ptr<hopmaze::ui::WindralWindow> window;

    Window()
    {
        hopmaze::ui::WindralServices services;
        services.random = &random;
        window = std::make_unique<hopmaze::ui::WindralWindow>(services);
        window->start();
        window->menus().mr[9]->trigger();
        window->menus().mc[9]->trigger();
        window->menus().mnuNew->trigger();
    }
};

void BuildSixteenBySixteen(benchmark::State& state)
{
    Window w;
    hopmaze::HopMaze& game = w.window->game();
    for (auto _ : state) {
        game.CreateChessPieces(16, 16, w.random, {});
        w.window->boardFrame()->rebuild(game);
        benchmark::DoNotOptimize(w.window->boardFrame()->lineCount());
    }
}
BENCHMARK(BuildSixteenBySixteen)->Unit(benchmark::kMillisecond);

// The first build of a window, which loads every item.
void FirstBuildSixteenBySixteen(benchmark::State& state)
{
    Window w;
    hopmaze::HopMaze& game = w.window->game();
    for (auto _ : state) {
        hopmaze::ui::BoardFrame frame;
        game.CreateChessPieces(16, 16, w.random, {});
        frame.rebuild(game);
        benchmark::DoNotOptimize(frame.lineCount());
    }
}
BENCHMARK(FirstBuildSixteenBySixteen)->Unit(benchmark::kMillisecond);

void HopWithRemarking(benchmark::State& state)
{
    Window w;
    hopmaze::HopMaze& game = w.window->game();
    for (auto _ : state) {
        state.PauseTiming();
        // Back to the start piece, then one hop to a piece it reaches.
        game.CreateChessPieces(16, 16, w.random, {});
        const int target = hopmaze::ReachablePieces(game.board, game.CurrentPiece).front();
        state.ResumeTiming();
        w.window->clickLabel(target);
    }
}
BENCHMARK(HopWithRemarking)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return RunQtBenchmarks(argc, argv);
}
