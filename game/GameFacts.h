// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// GameFacts.h: what the rules know of a game, read from its state and never written: for whoever
// tells the game in other words than its pictures, so that the telling cannot drift from the rules.
#pragma once

#include "Board.h"
#include "GameState.h"
#include "Side.h"

// Ships a side has: one of four decks, two of three, three of two, four of one.
inline constexpr int FleetSize = 10;

// The board of a side: the player's own, or the computer's.
inline const Board& BoardOf(const GameState& state, Side side)
{
    return side == Side::Player ? state.PlayerBoard : state.ComputerBoard;
}

// The player is still placing the fleet: the battle has not begun.
inline bool FleetBeingPlaced(const GameState& state)
{
    return state.ShipStage >= 0;
}

// The ships standing on the board, intact or hit. Ships are straight and never touch, so each
// has one deck with no deck to its left or above it.
int ShipCount(const Board& board);
// The ships of the board whose every deck is hit, each found by the sunk test of its first deck.
int SunkShips(const Board& board);

enum class Winner { None, Player, Computer };

// Who won the game that has ended, as the shot that ended it found. The flags of an earlier game
// outlive a new one, but every shot of the player sets PlayerWon afresh, and only a shot of the
// player can end a game.
Winner WinnerOf(const GameState& state);
