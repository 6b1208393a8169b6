// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Invariants.h: what must hold after any input whatever: the rules' state, the change one
// event made to it, and the two board pictures. Shared by the core play, the window play and
// the fuzzer, so it knows nothing of Qt.
#pragma once

#include <string>
#include <vector>

#include "GameState.h"
#include "PixelSurface.h"

struct Violation {
    std::string rule;    // the same short name for every instance of one fault
    std::string detail;  // where and how

    std::string Text() const { return rule + ": " + detail; }
};

// What an event did besides changing the state, as the harness saw it.
struct EventEffects {
    bool newGame = false;               // "Новая игра" ran during the event
    std::vector<std::string> messages;  // the end-of-game boxes opened during it
};

// What a session of random play went through, for its report.
struct PlayTally {
    int wins = 0;
    int losses = 0;
    int realBoxes = 0;  // end-of-game boxes shown as the program shows them, closed by a key

    void Add(const PlayTally& other)
    {
        wins += other.wins;
        losses += other.losses;
        realBoxes += other.realBoxes;
    }
};

// The state alone, and its change by one event from `before`.
void CheckState(const GameState& before, const GameState& after, const EventEffects& effects,
                std::vector<Violation>& found);

// Both surfaces against the state: only the game's colours, each cell a legal picture for its
// code. `computer` is null until the computer's board was first shown.
void CheckPictures(const GameState& state, const PixelSurface& player, const PixelSurface* computer,
                   std::vector<Violation>& found);
