// New on the pellow table without its pauses, from the command to the last card shown: two packs.
#include "PellowTable.h"

namespace {

using Table = bench::PellowTable;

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

BENCHMARK_CAPTURE(NewTwoPacks, similar, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NewTwoPacks, different, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NewTwoPacksPainted, different, 2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunQtBenchmarks(argc, argv);
}
