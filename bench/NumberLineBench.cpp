// The number-line window without its timers: a New Game from the command to the scored board on
// the scene, one move from its two clicks to the re-scored and redrawn colour, and the minimum.
#include "numberline/ui/BoardView.h"
#include "numberline/ui/NumberLineWindow.h"

#include <QAction>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "QtBenchmarkMain.h"

namespace {

struct Window {
    QTemporaryDir folder;
    shell::SeededRandom random{20050219};
    std::unique_ptr<numberline::ui::NumberLineWindow> window;

    explicit Window(numberline::Variant variant)
    {
        numberline::ui::NumberLineServices services;
        services.random = &random;
        services.folder = folder.path() + QLatin1Char('/');
        window = std::make_unique<numberline::ui::NumberLineWindow>(variant, services);
        window->start();
    }
};

void NewGame(benchmark::State& state, numberline::Variant variant)
{
    Window w(variant);
    for (auto _ : state) {
        w.window->menus().mnuNew_Open[0]->trigger();
        benchmark::DoNotOptimize(w.window->game().MinScore[0]);
    }
}

// Two circles of one colour on one line: cells 0 and 1 made alike, so every move is legal.
void Move(benchmark::State& state, numberline::Variant variant)
{
    Window w(variant);
    w.window->menus().mnuNew_Open[0]->trigger();
    numberline::NumberLineGame& game = w.window->game();
    game.board.cells[1].color = game.board.cells[0].color;
    numberline::ui::BoardView* view = w.window->boardView();
    for (auto _ : state) {
        emit view->labelMouseUp(0, numberline::MouseButton::Left);
        emit view->labelMouseUp(1, numberline::MouseButton::Left);
        benchmark::DoNotOptimize(game.Label2[0]);
    }
}

void FindMinScore(benchmark::State& state)
{
    Window w(numberline::Variant::Sorvane);
    w.window->menus().mnuNew_Open[0]->trigger();
    numberline::NumberLineGame& game = w.window->game();
    for (auto _ : state) {
        game.FindMinScore();
        benchmark::DoNotOptimize(game.MinScore[0]);
    }
}

BENCHMARK_CAPTURE(NewGame, sorvane, numberline::Variant::Sorvane)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NewGame, freesorvane, numberline::Variant::FreeSorvane)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Move, sorvane, numberline::Variant::Sorvane)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Move, freesorvane, numberline::Variant::FreeSorvane)->Unit(benchmark::kMicrosecond);
BENCHMARK(FindMinScore)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return RunQtBenchmarks(argc, argv);
}
