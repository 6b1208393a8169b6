// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Sinking.h: the sunk test of a hit deck and the test of a destroyed fleet, read by the shots'
// repaints, the win and the loss.
#pragma once

#include "Board.h"

// The sunk test of the hit deck at (x, y): no intact deck of its ship is left.
bool ShipSunk(const Board& board, int x, int y);
// No intact deck is left in the playing area.
bool FleetDestroyed(const Board& board);
