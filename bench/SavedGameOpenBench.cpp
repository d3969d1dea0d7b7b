// Open of the largest lattrix game, 30 x 30 with 10 chips and 1 000 moves, from the chooser's OK
// to the board shown; and its 1 000 replay steps forward, each shown on the board but not painted.
#include "chipchain/model/SavedGameBoard.h"
#include "chipchain/model/SavedGameFile.h"
#include "chipchain/ui/LattrixWindow.h"
#include "chipchain/ui/SavedGames.h"
#include "chipchain/ui/StatusStrip.h"
#include "shell/ui/Files.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int Moves = 1000;

// A game played at random by the rule: at every step a chip with a legal target below the top
// row moves to one of them.
chipchain::SavedGame PlayedGame()
{
    shell::SeededRandom random(7);
    chipchain::Board board;
    board.Build({30, 30, 10, 10}, random);
    const chipchain::SavedGame start = chipchain::SavedGameOf(board, chipchain::DefaultColors());
    while (board.Steps < Moves) {
        const int chip = shell::RandomInt(random, 10);
        int at = 0;
        for (int i = 0; i < board.cellCount(); ++i)
            if (board.view(i).circle && board.view(i).caption == chip)
                at = i;
        const chipchain::Cell f = board.cellOf(at);
        board.Pic1MDown1(f.row, f.col);
        std::vector<int> targets;
        for (int i = board.built().Cols; i < board.cellCount(); ++i) {
            const chipchain::Cell t = board.cellOf(i);
            if (board.PossibleGrid(t.row, t.col) == 1 && board.ChipGrid(t.row, t.col) == 0 &&
                board.Svyazan(t.row, t.col))
                targets.push_back(i);
        }
        const int to = targets.empty() ? at
                                       : targets[static_cast<std::size_t>(
                                             shell::RandomInt(random, static_cast<int>(targets.size())) - 1)];
        board.Pic1MUp1(board.cellOf(to).row, board.cellOf(to).col);
    }
    chipchain::SavedGame game = start;
    game.moves = chipchain::SavedGameOf(board, chipchain::DefaultColors()).moves;
    return game;
}

struct Window {
    QTemporaryDir folder;
    shell::SeededRandom random{1};
    std::unique_ptr<chipchain::ui::LattrixWindow> window;

    Window()
    {
        QDir(folder.path()).mkdir(QStringLiteral("GamesQ"));
        shell::ui::WriteFileAtomically(folder.filePath(QStringLiteral("GamesQ/big.gam")),
                                       chipchain::FormatSavedGameFile(PlayedGame()));
        chipchain::ui::LattrixServices services;
        services.random = &random;
        services.folder = folder.path() + QLatin1Char('/');
        window = std::make_unique<chipchain::ui::LattrixWindow>(services);
        window->start();
    }
    // Open with the game chosen in the chooser; its OK is still to press.
    QPushButton* chooseGame()
    {
        window->menus().mnuOpen->trigger();
        QWidget* chooser = chipchain::ui::SavedGames::of(window.get()).chooser()->window();
        chooser->findChild<QListWidget*>(QStringLiteral("List1"))->setCurrentRow(0);
        return chooser->findChild<QPushButton*>(QStringLiteral("Command1(0)"));
    }
};

void OpenLargestGame(benchmark::State& state)
{
    Window w;
    for (auto _ : state) {
        state.PauseTiming();
        QPushButton* ok = w.chooseGame();
        state.ResumeTiming();
        ok->click();
        benchmark::DoNotOptimize(w.window->board().ChipCount);
    }
}

void ReplayLargestGame(benchmark::State& state)
{
    Window w;
    QScrollBar* bar = w.window->statusStrip()->scrollBar();
    for (auto _ : state) {
        state.PauseTiming();
        w.chooseGame()->click();
        state.ResumeTiming();
        for (int v = 1; v <= Moves; ++v)
            bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        benchmark::DoNotOptimize(w.window->board().Steps);
    }
    if (w.window->board().Steps != Moves)
        state.SkipWithError("a replayed step was refused");
}

BENCHMARK(OpenLargestGame)->Unit(benchmark::kMillisecond);
BENCHMARK(ReplayLargestGame)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
