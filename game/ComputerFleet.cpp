// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// ComputerFleet.cpp: the computer's random fleet, drawn ship by ship until each one fits.
#include "Game.h"

#include <algorithm>

// A straight ship from its origin, one step (dx, dy) per further deck.
struct Game::ComputerShip {
    int x = 0;
    int y = 0;
    int dx = 1;
    int dy = 0;
    int length = 1;
};

namespace {

// A ship whose origin lies above the threshold on its axis runs back toward smaller indices,
// so that it always stays on the board.
int StepFrom(int origin, int threshold)
{
    return origin <= threshold ? 1 : -1;
}

// The four-deck ship takes RandDir 0 as "along x" everywhere; the shorter ships flip that
// meaning in the low-low and the high-high quarters of the board.
bool RunsAlongX(int length, int randX, int randY, int randDir, int threshold)
{
    if (length == 4) {
        return randDir == 0;
    }
    const bool diagonalQuarter = (randX > threshold) == (randY > threshold);
    return diagonalQuarter ? randDir == 1 : randDir == 0;
}

}  // namespace

void Game::DrawOrigin()
{
    s_.RandX = random_.Random(10) + 1;
    s_.RandY = random_.Random(10) + 1;
}

void Game::DrawShip()
{
    DrawOrigin();
    s_.RandDir = random_.Random(100) % 2;
}

Game::ComputerShip Game::Candidate(int length, int threshold) const
{
    ComputerShip ship{s_.RandX, s_.RandY, 0, 0, length};
    if (RunsAlongX(length, s_.RandX, s_.RandY, s_.RandDir, threshold)) {
        ship.dx = StepFrom(s_.RandX, threshold);
    } else {
        ship.dy = StepFrom(s_.RandY, threshold);
    }
    return ship;
}

// The block is the ship and every cell touching it, even at a corner. Cells off the playing
// area read as empty (index 0) or from the margin, which never holds a ship.
bool Game::BlockIsFree(const ComputerShip& ship) const
{
    const int endX = ship.x + ship.dx * (ship.length - 1);
    const int endY = ship.y + ship.dy * (ship.length - 1);
    for (int x = std::min(ship.x, endX) - 1; x <= std::max(ship.x, endX) + 1; ++x) {
        for (int y = std::min(ship.y, endY) - 1; y <= std::max(ship.y, endY) + 1; ++y) {
            if (s_.ComputerBoard.at(x, y) == CellShip) {
                return false;
            }
        }
    }
    return true;
}

void Game::WriteComputerShip(const ComputerShip& ship)
{
    for (int i = 0; i < ship.length; ++i) {
        s_.ComputerBoard.set(ship.x + ship.dx * i, ship.y + ship.dy * i, CellShip);
    }
}

// The draws are not counted: the ships already laid out always leave room for the next one.
void Game::PlaceComputerFleet()
{
    DrawShip();
    WriteComputerShip(Candidate(4, 7));  // the board is empty: no test

    while (s_.CompThreeDecks < 2) {
        DrawShip();
        if (const ComputerShip ship = Candidate(3, 7); BlockIsFree(ship)) {
            WriteComputerShip(ship);
            ++s_.CompThreeDecks;
        }
    }
    while (s_.CompTwoDecks < 3) {
        DrawShip();
        if (const ComputerShip ship = Candidate(2, 8); BlockIsFree(ship)) {
            WriteComputerShip(ship);
            ++s_.CompTwoDecks;
        }
    }
    while (s_.CompOneDecks < 4) {
        DrawOrigin();
        if (const ComputerShip ship{s_.RandX, s_.RandY, 1, 0, 1}; BlockIsFree(ship)) {
            WriteComputerShip(ship);
            ++s_.CompOneDecks;
        }
    }
}
