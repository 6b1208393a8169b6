// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// GameBench.cpp: the cost of the computer's fleet placement, of one pointer move over the
// player's board and of repainting a board full of shots.
#include <cstdint>

#include <benchmark/benchmark.h>

#include "BoardCanvasesView.h"
#include "FleetRules.h"
#include "Game.h"
#include "GameProbe.h"
#include "GameState.h"
#include "NullView.h"
#include "PixelSurface.h"
#include "Random.h"
#include "TestHelpers.h"

namespace {

TwisterRandom Seeded(std::uint64_t first)
{
    return TwisterRandom([seed = first]() mutable { return seed++; });
}

// The new-game setup on a fresh state, a new seed each time: most of it is the computer's
// fleet drawn ship by ship until each one fits. Nothing is painted, so that only the rules are
// measured.
void BM_FormCreateFleetPlacement(benchmark::State& bench)
{
    NullView view;
    std::uint64_t seed = 1;
    for (auto _ : bench) {
        GameState state;
        TwisterRandom random = Seeded(seed++);
        Game game(state, view, random);
        game.FormCreate();
        benchmark::DoNotOptimize(state.ComputerBoard);
    }
}
BENCHMARK(BM_FormCreateFleetPlacement);

// One pointer move, the pointer sweeping every cell in turn, with a number of ships placed:
// the whole board is wiped blue and the preview painted on real surfaces.
void BM_PointerMove(benchmark::State& bench)
{
    GameState state;
    BoardCanvasesView view;
    TwisterRandom random = Seeded(7);
    Game game(state, view.Canvases(), view, random);
    game.FormCreate();
    for (int i = 0; i < bench.range(0); ++i) {
        const Ship& ship = LegalFleet[i];
        game.nash(TMouseButton::mbLeft, CellMiddle(ship.x), CellMiddle(ship.y));
    }
    int cell = 0;
    for (auto _ : bench) {
        game.rastkor(CellMiddle(cell % 10 + 1), CellMiddle(cell / 10 + 1));
        cell = (cell + 1) % 100;
        benchmark::DoNotOptimize(view.Surface(PlayerCanvas)->bits());
    }
}
BENCHMARK(BM_PointerMove)->Arg(0)->Arg(9)->ArgName("ships");

// Every cell of the computer's board shot: all 20 decks hit, every water cell a miss. With
// `wounded` set, one deck of each ship is left standing, so the other decks show crosses.
void BM_PaintComputerShots(benchmark::State& bench)
{
    GameState state;
    BoardCanvasesView view;
    TwisterRandom random = Seeded(11);
    Game game(state, view.Canvases(), view, random);
    game.FormCreate();
    GameProbe::RevealComputerBoard(game);
    Board& board = state.ComputerBoard;
    ForEachPlayingCell([&](int x, int y) {
        if (board.at(x, y) == CellEmpty) {
            board.set(x, y, CellMiss);
            return;
        }
        // The first deck met of each ship, its top or left one, stays intact when wounded.
        const bool firstDeck = board.at(x - 1, y) != CellShip && board.at(x - 1, y) != CellHit &&
                               board.at(x, y - 1) != CellShip && board.at(x, y - 1) != CellHit;
        if (!(bench.range(0) != 0 && firstDeck)) {
            board.set(x, y, CellHit);
        }
    });
    for (auto _ : bench) {
        GameProbe::PaintComputerShots(game);
        benchmark::DoNotOptimize(view.Surface(ComputerCanvas)->bits());
    }
}
BENCHMARK(BM_PaintComputerShots)->Arg(0)->Arg(1)->ArgName("wounded");

}  // namespace
