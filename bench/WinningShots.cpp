// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// WinningShots.cpp: for bench/compare-screens, the player's shots of a whole won game with the
// clock the screen probe freezes: the game is played here by the rules alone, as the window
// will play it (the fleet of the command line, then shots), and the shots are printed as
// "x,y x,y …". Water first, each shot answered by the computer, while it leaves the player at
// least half the fleet; then every deck of the computer's.
// Usage: zalporama_winning_shots "x,y x,y …" (the player's ten ships, longest first, along x)
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "BoardCanvasesView.h"
#include "FleetRules.h"
#include "Game.h"
#include "GameState.h"
#include "Random.h"
#include "TestHelpers.h"

namespace {

std::vector<Cell> Cells(const std::string& text)
{
    std::vector<Cell> cells;
    std::istringstream in(text);
    Cell c;
    char comma = 0;
    while (in >> c.x >> comma >> c.y) {
        cells.push_back(c);
    }
    return cells;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: zalporama_winning_shots \"x,y x,y ...\"\n");
        return 1;
    }
    GameState state;
    BoardCanvasesView view;
    TwisterRandom random = TwisterRandom::FromClock();
    Game game(state, view.Canvases(), view, random);
    game.FormCreate();
    for (const Cell ship : Cells(argv[1])) {
        game.rastkor(CellMiddle(ship.x), CellMiddle(ship.y));
        game.nash(TMouseButton::mbLeft, CellMiddle(ship.x), CellMiddle(ship.y));
    }
    std::vector<Cell> shots;
    auto shoot = [&](int x, int y) {
        game.vistrel(CellMiddle(x), CellMiddle(y));
        shots.push_back({x, y});
    };
    ForEachPlayingCell([&](int x, int y) {
        if (state.ComputerBoard.at(x, y) == CellEmpty &&
            CountCode(state.PlayerBoard, CellShip) > 10) {
            shoot(x, y);
        }
    });
    ForEachPlayingCell([&](int x, int y) {
        if (state.ComputerBoard.at(x, y) == CellShip) {
            shoot(x, y);
        }
    });
    if (!state.GameOver || !FleetDestroyed(state.ComputerBoard)) {
        std::fprintf(stderr, "zalporama_winning_shots: the game was not won\n");
        return 1;
    }
    for (const Cell c : shots) {
        std::printf("%d,%d ", c.x, c.y);
    }
    std::printf("\n");
    return 0;
}
