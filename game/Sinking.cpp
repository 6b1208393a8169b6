// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Sinking.cpp: the sunk test of a hit deck and the test of a destroyed fleet.
#include "Sinking.h"

namespace {

// The deck `distance` cells away in direction (dx, dy) is intact and only hit decks lie between.
bool IntactDeckBeyondHits(const Board& board, int x, int y, int dx, int dy, int distance)
{
    for (int i = 1; i < distance; ++i) {
        if (board.at(x + dx * i, y + dy * i) != CellHit) {
            return false;
        }
    }
    return board.at(x + dx * distance, y + dy * distance) == CellShip;
}

}  // namespace

// Ships are straight and at most four long, so an intact deck of the same ship lies at most
// three cells away; the directions are tried +x, +y, −x, −y at each distance in turn.
bool ShipSunk(const Board& board, int x, int y)
{
    constexpr Cell directions[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    for (int distance = 1; distance <= 3; ++distance) {
        for (const Cell d : directions) {
            if (IntactDeckBeyondHits(board, x, y, d.x, d.y, distance)) {
                return false;
            }
        }
    }
    return true;
}

bool FleetDestroyed(const Board& board)
{
    bool shipLeft = false;
    ForEachPlayingCell([&](int x, int y) { shipLeft = shipLeft || board.at(x, y) == CellShip; });
    return !shipLeft;
}
