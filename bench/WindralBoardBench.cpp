// windral's largest board: the build into the scene (256 circles, 256 labels, 90 lines) and one
// hop with its re-marking, as New and a click run them; and New to its painted frame.
#include "QtBenchmarkMain.h"
#include "hopmaze/model/HopRules.h"
#include "hopmaze/ui/BoardFrame.h"
#include "hopmaze/ui/WindralWindow.h"

#include <QAction>
#include <QImage>
#include <benchmark/benchmark.h>

namespace {

struct Window {
    shell::SeededRandom random{1};
    std::unique_ptr<hopmaze::ui::WindralWindow> window;

    explicit Window(int side = 16)
    {
        hopmaze::ui::WindralServices services;
        services.random = &random;
        window = std::make_unique<hopmaze::ui::WindralWindow>(services);
        window->start();
        window->menus().mr[static_cast<std::size_t>(side - 7)]->trigger();
        window->menus().mc[static_cast<std::size_t>(side - 7)]->trigger();
        window->menus().mnuNew->trigger();
    }
};

// The window painted whole into an image, as the frame the player sees after New.
void Paint(hopmaze::ui::WindralWindow& window, QImage& frame)
{
    window.render(&frame);
    benchmark::DoNotOptimize(frame.constBits());
}

QImage FrameOf(const hopmaze::ui::WindralWindow& window)
{
    QImage frame(window.size(), QImage::Format_ARGB32_Premultiplied);
    return frame;
}

// The player's wait: New on a side x side board and the paint of the frame that shows it.
void NewToPaintedFrame(benchmark::State& state)
{
    Window w(static_cast<int>(state.range(0)));
    QImage frame = FrameOf(*w.window);
    for (auto _ : state) {
        w.window->menus().mnuNew->trigger();
        Paint(*w.window, frame);
    }
}
BENCHMARK(NewToPaintedFrame)->Arg(7)->Arg(12)->Arg(16)->Unit(benchmark::kMillisecond);

// The same paint with no New before it, to tell the paint from the build.
void PaintOnly(benchmark::State& state)
{
    Window w(static_cast<int>(state.range(0)));
    QImage frame = FrameOf(*w.window);
    for (auto _ : state)
        Paint(*w.window, frame);
}
BENCHMARK(PaintOnly)->Arg(16)->Unit(benchmark::kMillisecond);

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
