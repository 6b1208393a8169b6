// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// WindowBench.cpp: what each input costs inside the program, through the real window on Qt's
// offscreen platform: the event's delivery, the rules, the painting on the surfaces and the
// paint of the boards. Each benchmark has a floor beside it, the same input to a board whose
// handler only asks for a repaint and whose paint is one 200 × 200 blit; the ratios are printed
// at the end.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QTest>
#include <QWindow>

#include <benchmark/benchmark.h>

#include "BoardImage.h"
#include "FleetRules.h"
#include "Game.h"
#include "Patience.h"
#include "Random.h"
#include "RepaintOnlyBoard.h"
#include "TForm1.h"
#include "WindowHelpers.h"

namespace {

// Runs what the input left to do: the handlers' repaints, as the event loop would.
void Settle()
{
    QCoreApplication::sendPostedEvents();
}

void Press(QWindow* window, QWidget* board, QPoint local)
{
    const QPoint at = board->mapTo(board->window(), local);
    QTest::mousePress(window, Qt::LeftButton, {}, at);
    QTest::mouseRelease(window, Qt::LeftButton, {}, at);
}

void Move(QWindow* window, QWidget* board, QPoint local)
{
    QTest::mouseMove(window, board->mapTo(board->window(), local));
}

// A shown main window on a replayable generator; a message at the end of a game is dropped.
class Window {
public:
    explicit Window(std::uint64_t seed)
        : random_([seed]() mutable { return seed++; }), form_(random_)
    {
        form_.SetMessageHandler([](const QString&) {});
        form_.show();
        if (!QTest::qWaitForWindowExposed(&form_, WindowPatienceMs)) {
            qFatal("the main window was never exposed");
        }
        Settle();
    }

    TForm1& form() { return form_; }
    QWindow* window() { return form_.windowHandle(); }

    void NewGameWithFleet()
    {
        form_.N2Click();
        for (const Ship& ship : LegalFleet) {
            Move(window(), form_.Image1(), CellCentre(ship.x, ship.y));
            Press(window(), form_.Image1(), CellCentre(ship.x, ship.y));
        }
        Settle();
    }

    // The computer's cells holding `code` right now, in board order.
    std::vector<QPoint> ComputerCells(CellCode code) const
    {
        std::vector<QPoint> cells;
        ForEachPlayingCell([&](int x, int y) {
            if (form_.State().ComputerBoard.at(x, y) == code) {
                cells.emplace_back(x, y);
            }
        });
        return cells;
    }

private:
    TwisterRandom random_;
    TForm1 form_;
};

// The floor: the same window size, with repaint-only boards where the game has its own.
class FloorWindow {
public:
    FloorWindow()
        : player_(&window_, "Image1", {22, 32}, RepaintOnlyBoard::RepaintsOnMoves),
          computer_(&window_, "Image2", {263, 32}, RepaintOnlyBoard::IgnoresMoves)
    {
        window_.setFixedSize(483, 257);
        window_.show();
        if (!QTest::qWaitForWindowExposed(&window_, WindowPatienceMs)) {
            qFatal("the floor window was never exposed");
        }
        Settle();
    }

    QWindow* window() { return window_.windowHandle(); }
    QWidget* player() { return &player_; }
    QWidget* computer() { return &computer_; }

private:
    QWidget window_;
    RepaintOnlyBoard player_;
    RepaintOnlyBoard computer_;
};

// A pointer move over the player's board in the placement phase, each to another cell, so
// that the ship's preview moves with it.
// Each iteration moves the pointer onto the next of the board's cells in a fixed stride, and
// presses there if asked to.
void SweepCells(benchmark::State& bench, QWindow* window, QWidget* board, bool press)
{
    int cell = 0;
    for (auto _ : bench) {
        cell = (cell + 7) % 100;
        const QPoint centre = CellCentre(cell % 10 + 1, cell / 10 + 1);
        Move(window, board, centre);
        if (press) {
            Press(window, board, centre);
        }
        Settle();
    }
}

void PointerMove_Game(benchmark::State& bench)
{
    Window w(7);
    SweepCells(bench, w.window(), w.form().Image1(), false);
}

void PointerMove_Floor(benchmark::State& bench)
{
    FloorWindow w;
    SweepCells(bench, w.window(), w.player(), false);
}

// Presses on the computer's board, one an iteration, the cells that `pick` chooses in each new
// game with the player's fleet placed, the pointer moved onto each cell first as a hand would
// move it; the new games themselves are not timed.
template <typename Pick>
void PressComputerCells(benchmark::State& bench, std::uint64_t seed, Pick pick)
{
    Window w(seed);
    std::vector<QPoint> cells;
    std::size_t next = 0;
    for (auto _ : bench) {
        if (next >= cells.size() || w.form().State().GameOver) {
            bench.PauseTiming();
            w.NewGameWithFleet();
            cells = pick(w);
            next = 0;
            bench.ResumeTiming();
        }
        const QPoint cell = cells[next++];
        Move(w.window(), w.form().Image2(), CellCentre(cell.x(), cell.y()));
        Press(w.window(), w.form().Image2(), CellCentre(cell.x(), cell.y()));
        Settle();
    }
}

// A hit: the whole board's shots painted again, and no computer turn. Each game gives its
// twenty decks but the last, so that no game ends.
void ShotRepaint_Game(benchmark::State& bench)
{
    PressComputerCells(bench, 11, [](const Window& w) {
        std::vector<QPoint> decks = w.ComputerCells(CellShip);
        decks.pop_back();
        return decks;
    });
}

// A miss: the computer's board's shots painted again, then a whole computer turn with the
// player's shots painted after every draw. Thirty misses a game: too few for either side to win.
void ComputerTurn_Game(benchmark::State& bench)
{
    PressComputerCells(bench, 13, [](const Window& w) {
        std::vector<QPoint> water = w.ComputerCells(CellEmpty);
        water.resize(std::min<std::size_t>(water.size(), 30));
        return water;
    });
}

// The floor of a press, the pointer moved there first: the board asks for a repaint and blits
// itself.
void Press_Floor(benchmark::State& bench)
{
    FloorWindow w;
    SweepCells(bench, w.window(), w.computer(), true);
}

BENCHMARK(PointerMove_Game)->Unit(benchmark::kMicrosecond);
BENCHMARK(PointerMove_Floor)->Unit(benchmark::kMicrosecond);
BENCHMARK(ShotRepaint_Game)->Unit(benchmark::kMicrosecond);
BENCHMARK(ComputerTurn_Game)->Unit(benchmark::kMicrosecond);
BENCHMARK(Press_Floor)->Unit(benchmark::kMicrosecond);

// Keeps each benchmark's time per iteration, to print the ratios once all have run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
                times_[run.benchmark_name()] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatios() const
    {
        struct Pair {
            const char* label;
            const char* game;
            const char* floor;
        };
        const Pair pairs[] = {
            {"pointer move", "PointerMove_Game", "PointerMove_Floor"},
            {"full shot repaint", "ShotRepaint_Game", "Press_Floor"},
            {"whole computer turn", "ComputerTurn_Game", "Press_Floor"},
        };
        std::printf("\n%-22s %12s %12s %8s\n", "µs per input", "game", "floor", "ratio");
        for (const Pair& p : pairs) {
            const auto game = times_.find(p.game);
            const auto floor = times_.find(p.floor);
            if (game != times_.end() && floor != times_.end()) {
                std::printf("%-22s %12.2f %12.2f %8.2f\n", p.label, game->second, floor->second,
                            game->second / floor->second);
            }
        }
    }

private:
    std::map<std::string, double> times_;
};

QtMessageHandler DefaultMessages = nullptr;

// The offscreen platform warns of every fixed-size window it is shown; nothing to measure.
void QuietAboutSizeHints(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.contains(QLatin1String("propagateSizeHints")) && DefaultMessages) {
        DefaultMessages(type, context, message);
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    DefaultMessages = qInstallMessageHandler(QuietAboutSizeHints);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
