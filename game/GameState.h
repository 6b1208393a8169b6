// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// GameState.h: the one record that holds a whole game, shared by every handler of the window.
#pragma once

#include <cstdint>

#include "Board.h"

static_assert(sizeof(bool) == 1, "the record's flags are one byte each");

struct GameState {
    // The record's two loop counters. Every pass loops with locals instead, so that no
    // operation can see a value another one left here.
    std::int32_t LoopX = 0;
    std::int32_t LoopY = 0;

    std::int32_t CellX = 0;  // cell under the pointer at the latest mouse event
    std::int32_t CellY = 0;
    std::int32_t ShipStage = 0;  // length − 1 of the player's next ship; −1 in the battle phase
    std::int32_t ThreeDeckCountdown = 0;
    std::int32_t TwoDeckCountdown = 0;
    std::int32_t OneDeckCountdown = 0;
    std::int32_t CompThreeDecks = 0;  // computer's ships laid out so far, by length
    std::int32_t CompTwoDecks = 0;
    std::int32_t CompOneDecks = 0;
    std::int32_t RandX = 0;  // the latest random cell, for a ship's origin or a computer's shot
    std::int32_t RandY = 0;
    std::int32_t RandDir = 0;  // the latest random axis choice of a computer's ship

    bool Vertical = false;  // orientation of the player's next ship
    bool PlacementOk = false;
    bool PlayerWon = false;
    bool ComputerWon = false;
    bool ComputerShotDone = false;
    bool GameOver = false;
    bool ComputerHitAgain = false;

    Board PlayerBoard;
    Board ComputerBoard;
};
