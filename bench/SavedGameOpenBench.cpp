// Open of the largest lattrix game, 30 x 30 with 10 chips and 1 000 moves, from the chooser's OK
// to the board shown; and its 1 000 replay steps forward, each shown on the board but not painted.
#include "QtBenchmarkMain.h"
#include "chipchain/model/SavedGameBoard.h"
#include "chipchain/model/SavedGameFile.h"
#include "chipchain/ui/LattrixWindow.h"
#include "chipchain/ui/SavedGames.h"
#include "chipchain/ui/StatusStrip.h"
#include "shell/ui/Files.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int Moves = 1000;

// A game played at random by the rule on 3 colours, whose lines leave many moves: at every step
// one of the moves that keep their row or rise, below the top row, or a step down when there is no
// such move (down only, the chips would soon lie in a row on the bottom with nowhere to go).
chipchain::SavedGame PlayedGame()
{
    shell::SeededRandom random(7);
    chipchain::Board board;
    board.Build({30, 30, 3, 10}, random);
    const chipchain::SavedGame start = chipchain::SavedGameOf(board, chipchain::DefaultColors());
    struct Move {
        chipchain::Cell from;
        chipchain::Cell to;
    };
    while (board.Steps < Moves) {
        std::vector<Move> level;
        std::vector<Move> down;
        for (int at = 0; at < board.cellCount(); ++at) {
            if (!board.view(at).circle)
                continue;
            const chipchain::Cell f = board.cellOf(at);
            board.Pic1MDown1(f.row, f.col);
            for (int i = board.built().Cols; i < board.cellCount(); ++i) {
                const chipchain::Cell t = board.cellOf(i);
                if (board.PossibleGrid(t.row, t.col) == 1 && board.ChipGrid(t.row, t.col) == 0 &&
                    board.Svyazan(t.row, t.col))
                    (t.row > f.row ? down : level).push_back({f, t});
            }
            board.PossibleGrid.clear();
            board.CandidateGrid.clear();
        }
        const std::vector<Move>& moves = level.empty() ? down : level;
        if (moves.empty())
            break; // the replay benchmark says so
        const Move move =
            moves[static_cast<std::size_t>(shell::RandomInt(random, static_cast<int>(moves.size())) - 1)];
        board.Pic1MDown1(move.from.row, move.from.col);
        board.Pic1MUp1(move.to.row, move.to.col);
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
        // The chooser of the round before goes by deleteLater, which needs the event loop that a
        // benchmark does not run: without this every round would keep one more.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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
    return RunQtBenchmarks(argc, argv);
}
