// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// CellStatus.h: what a player may know of each cell, read from the game state alone; toolkit-free,
// so that what is told of a board can never change a rule or a paint.
#pragma once

#include "Board.h"

// What a cell shows: Unknown is the opponent's water or intact deck, alike until shot.
enum class CellStatus { Unknown, Empty, Preview, Ship, Miss, Wounded, Sunk };

// Whose eyes read the board: its owner sees the ships, the opponent only the shots.
enum class Reader { Owner, Opponent };

// Cell (x, y) of the playing area, 1..10, as `reader` may know it.
CellStatus StatusOf(const Board& board, int x, int y, Reader reader);
