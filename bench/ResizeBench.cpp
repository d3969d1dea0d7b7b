// The pellow table resized, as a player drags the window's edge: each step a new card size, the
// table painted. Also the peak memory of a long drag, against a bare window dragged the same way;
// run each of those alone (--benchmark_filter), since the peak is the process's.
#include "PellowTable.h"

#include <QMainWindow>
#include <sys/resource.h>

namespace {

constexpr int Width = 1280, Height = 1000;

// Two different packs dealt on a window of the size a 1280 x 1024 screen gives, painted once.
struct Table : bench::PellowTable {
    Table()
        : PellowTable(2)
    {
        window->resize(Width, Height);
        window->menus().mnNG->trigger();
        window->playForm()->grab();
    }
};

double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

// The width of drag step i: down by 8 pixels a step, 300 steps, and back up.
int DragWidth(int step)
{
    const int down = step % 600;
    return Width - 8 * (down < 300 ? down : 600 - down);
}

// One step of a drag: every 16 pixels of width make the cards a pixel narrower, so each step
// draws a whole pack anew.
void ResizeToANewCardSize(benchmark::State& state)
{
    Table table;
    int step = 0;
    for (auto _ : state) {
        table.window->resize(Width - 16 * (1 + step++ % 20), Height);
        benchmark::DoNotOptimize(table.window->playForm()->grab());
    }
}

void LongDrag(benchmark::State& state, bool withTable)
{
    std::unique_ptr<Table> table;
    std::unique_ptr<QMainWindow> bare;
    QWidget* shown = nullptr;
    if (withTable) {
        table = std::make_unique<Table>();
        shown = table->window.get();
    } else {
        bare = std::make_unique<QMainWindow>();
        bare->resize(Width, Height);
        bare->show();
        shown = bare.get();
    }
    for (auto _ : state)
        for (int step = 0; step < 1200; ++step) {
            shown->resize(DragWidth(step), Height);
            benchmark::DoNotOptimize(shown->grab());
        }
    state.counters["peakMB"] = PeakMegabytes();
}

BENCHMARK(ResizeToANewCardSize)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LongDrag, table, true)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(LongDrag, bareWindow, false)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    return RunQtBenchmarks(argc, argv);
}
