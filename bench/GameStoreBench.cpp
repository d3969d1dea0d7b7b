// The number-line store with 1000 games: Save (read the store, encode the board, write both
// files) and Delete of record 1 (the whole 116 KB file rewritten with the records moved up).
#include "numberline/model/BoardEncoding.h"
#include "numberline/ui/StoreFiles.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int Games = 1000;

// Members are built in the order they are declared. The path of files comes from dir, so dir must
// stay above it; dir is also destroyed after files, and takes the temporary folder with it.
struct Store {
    QTemporaryDir dir;
    numberline::ui::StoreFiles files{dir.path() + QLatin1Char('/')};
    numberline::Board board;

    Store()
    {
        shell::SeededRandom random(3);
        board.colour(numberline::ShuffleDealOrder(random), numberline::Variant::Sorvane);
        // The record is formatted once and repeated, so all 1000 stored games are identical and
        // differ from the saved one in name only.
        const std::string record = numberline::FormatGameRecord(numberline::EncodeBoard("stored", board));
        std::string bytes;
        for (int k = 0; k < Games; ++k)
            bytes += record;
        files.writeRecords(bytes);
        files.writeCount(Games);
    }
};

void SaveIntoThousand(benchmark::State& state)
{
    Store store;
    for (auto _ : state) {
        const numberline::GameStore games = store.files.readStore(Games).value();
        // The && orders the writes: the count, 1001 here, is written only once the records are, so
        // a failed first write leaves the count file alone.
        const bool ok =
            store.files.writeRecords(games.added(numberline::EncodeBoard("021905_1437", store.board))) &&
            store.files.writeCount(games.count() + 1);
        benchmark::DoNotOptimize(ok);
    }
}

void DeleteFirstOfThousand(benchmark::State& state)
{
    Store store;
    for (auto _ : state) {
        const numberline::GameStore games = store.files.readStore(Games).value();
        // Same order as in the save, with 999 as the new count.
        const bool ok =
            store.files.writeRecords(games.deleted(1)) && store.files.writeCount(games.count() - 1);
        benchmark::DoNotOptimize(ok);
    }
}

// Encoding without any file work in the loop, to show how much of SaveIntoThousand it accounts
// for.
void EncodeBoard(benchmark::State& state)
{
    Store store;
    for (auto _ : state)
        benchmark::DoNotOptimize(numberline::EncodeBoard("021905_1437", store.board));
}

BENCHMARK(SaveIntoThousand)->Unit(benchmark::kMillisecond);
BENCHMARK(DeleteFirstOfThousand)->Unit(benchmark::kMillisecond);
BENCHMARK(EncodeBoard)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
