// New on the sekkor window at size 9 with prohibited nozzles, from the command to the last scene
// item, and the model's part of it alone.
#include "lattice/model/LatticeSession.h"
#include "lattice/ui/LatticeView.h"
#include "lattice/ui/SekkorWindow.h"

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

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

void NewSizeNineModel(benchmark::State& state)
{
    shell::SeededRandom random(1);
    lattice::LatticeSession session;
    session.options.size.choose(5);
    for (auto _ : state) {
        session.newGame("AB12cd", random);
        benchmark::DoNotOptimize(session.game().initialCell());
    }
}

BENCHMARK(NewSizeNine)->Unit(benchmark::kMillisecond);
BENCHMARK(NewSizeNineModel)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
