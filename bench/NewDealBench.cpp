// New on the pellow table without its pauses, from the command to the last card shown: two packs.
#include "QtBenchmarkMain.h"
#include "cardswap/ui/CardGameWindow.h"
#include "cardswap/ui/PlayForm.h"

#include <QAction>
#include <QPixmapCache>
#include <benchmark/benchmark.h>

#include "QtBenchmarkMain.h"

namespace {

struct Table {
    shell::ui::InstantPacer pacer;
    shell::SeededRandom random{1};
    std::unique_ptr<cardswap::ui::CardGameWindow> window;

    explicit Table(int setItem)
    {
        cardswap::ui::TableServices services;
        services.pacer = &pacer;
        services.sound = [](const std::string&) {};
        services.random = &random;
        window = std::make_unique<cardswap::ui::CardGameWindow>(cardswap::Edition::Pellow, services);
        window->start();
        window->menus().mnu2Sets[static_cast<std::size_t>(setItem)]->trigger();
    }
};

void NewTwoPacks(benchmark::State& state, int setItem)
{
    Table table(setItem);
    for (auto _ : state) {
        table.window->menus().mnNG->trigger();
        benchmark::DoNotOptimize(table.window->playForm()->table().state.DealCount);
    }
}

// The same, with the table drawn once at the end, as the player sees it.
void NewTwoPacksPainted(benchmark::State& state, int setItem)
{
    Table table(setItem);
    for (auto _ : state) {
        table.window->menus().mnNG->trigger();
        benchmark::DoNotOptimize(table.window->playForm()->grab());
    }
}

// Painted with every face drawn anew, as after a resize to a new card size.
void NewTwoPacksPaintedFresh(benchmark::State& state, int setItem)
{
    Table table(setItem);
    for (auto _ : state) {
        QPixmapCache::clear();
        table.window->menus().mnNG->trigger();
        benchmark::DoNotOptimize(table.window->playForm()->grab());
    }
}

BENCHMARK_CAPTURE(NewTwoPacks, similar, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NewTwoPacks, different, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NewTwoPacksPainted, different, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NewTwoPacksPaintedFresh, different, 2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunQtBenchmarks(argc, argv);
}
