// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// FleetRules.h: what a legal fleet is, worked out afresh from the cells, apart from the game's
// own code, so that the tests and the random play can judge the game and aim their presses.
#pragma once

#include <string>
#include <vector>

#include "Board.h"

// The ship lengths in the order the player places them.
inline constexpr int PlacementOrder[10] = {4, 3, 3, 2, 2, 2, 1, 1, 1, 1};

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
