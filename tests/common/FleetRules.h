// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// FleetRules.h: what a legal fleet is, worked out afresh from the cells, apart from the game's
// own code, so that the tests and the random play can judge the game and aim their presses; and
// the one legal fleet that the tests place.
#pragma once

#include <string>
#include <vector>

#include "Board.h"

// The ship lengths in the order the player places them.
inline constexpr int PlacementOrder[10] = {4, 3, 3, 2, 2, 2, 1, 1, 1, 1};

// A ship along its row, from its leftmost deck: where a press places it while ships lie along x.
struct Ship {
    int x;
    int y;
    int length;
};

// The one legal fleet that the tests and the benchmarks place on the player's board, in the
// placement order, every ship along its row: the rows 1, 3 and 5, so that the rows 6 … 10 are
// water; the four-deck starts at (1, 1) and (4, 5) is a one-deck. The shell scripts place the same
// fleet: E2E_FLEET in tests/e2e/lib.sh.
inline constexpr Ship LegalFleet[10] = {{1, 1, 4}, {6, 1, 3}, {1, 3, 3}, {5, 3, 2}, {8, 3, 2},
                                        {1, 5, 2}, {4, 5, 1}, {6, 5, 1}, {8, 5, 1}, {10, 5, 1}};

// A deck of LegalFleet.
constexpr bool InLegalFleet(int x, int y)
{
    for (const Ship& ship : LegalFleet) {
        if (y == ship.y && x >= ship.x && x < ship.x + ship.length) {
            return true;
        }
    }
    return false;
}

// The ship's cells, from its leftmost deck.
std::vector<Cell> DecksOf(const Ship& ship);

// Decks (intact or hit) of the playing area, grouped by touching at a side or a corner.
std::vector<std::vector<Cell>> DeckGroups(const Board& board);

// Empty when no deck lies in the margin, every group is a straight ship of 1 … 4 decks and the
// lengths are, in some order, the first `ships` of the placement order; otherwise what is wrong.
std::string FleetFault(const Board& board, int ships);

// A ship of `length` from (x, y), to the right or down, lies on the board and touches no deck.
bool ShipFitsOn(const Board& board, int x, int y, int length, bool vertical);

// The ShipStage that belongs to a placement with `placed` ships standing.
int StageAfter(int placed);

int CountCode(const Board& board, CellCode code);
