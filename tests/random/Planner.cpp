// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Planner.cpp: the per-game plan and the choice of a fitting ship or a target cell.
#include "Planner.h"

#include <vector>

#include "FleetRules.h"

void Planner::StartGame(int game)
{
    game_ = game;
    steps_ = 0;
    aim_ = static_cast<Aim>(rng_.Weighted({4, 4, 2}));
    noise_ = std::vector<double>{0.02, 0.15, 0.4, 0.8}[static_cast<std::size_t>(rng_.Below(4))];
    interruptAt_ = rng_.Chance(0.25) ? rng_.Between(1, 150) : -1;
}

Intent Planner::Next(const GameState& s, int game)
{
    if (game != game_) {
        StartGame(game);
    }
    ++steps_;
    if (steps_ == interruptAt_ || (s.GameOver && rng_.Chance(0.3))) {
        return {Intent::Kind::NewGame};
    }
    if (s.GameOver || rng_.Chance(noise_)) {
        return {};
    }
    return s.ShipStage >= 0 ? Place(s) : Fire(s);
}

// A random spot where the next ship fits; when stray presses have left no room, a new game.
Intent Planner::Place(const GameState& s)
{
    const int length = s.ShipStage + 1;
    for (int tries = 0; tries < 400; ++tries) {
        const bool vertical = rng_.Chance(0.5);
        const int x = rng_.Between(1, 10);
        const int y = rng_.Between(1, 10);
        if (ShipFitsOn(s.PlayerBoard, x, y, length, vertical)) {
            return {Intent::Kind::Place, x, y, vertical};
        }
    }
    return {Intent::Kind::NewGame};
}

Intent Planner::Fire(const GameState& s)
{
    std::vector<Cell> wanted;
    std::vector<Cell> fresh;
    ForEachPlayingCell([&](int x, int y) {
        const CellCode code = s.ComputerBoard.at(x, y);
        if (code == CellEmpty || code == CellShip) {
            fresh.push_back({x, y});
            if ((aim_ == Aim::Win && code == CellShip) ||
                (aim_ == Aim::Loss && code == CellEmpty)) {
                wanted.push_back({x, y});
            }
        }
    });
    // Now and then a cell shot before, which must change nothing.
    if (fresh.empty() || rng_.Chance(0.03)) {
        return {Intent::Kind::Fire, rng_.Between(1, 10), rng_.Between(1, 10)};
    }
    const Cell target = !wanted.empty() && rng_.Chance(0.9) ? rng_.Pick(wanted) : rng_.Pick(fresh);
    return {Intent::Kind::Fire, target.x, target.y};
}
