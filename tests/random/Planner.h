// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Planner.h: a player who means to finish games: places a legal fleet, then fires at the
// computer's decks (to win), at its water (to lose) or anywhere, and starts over when a game
// ends; between such steps, by a rate chosen per game, stray input of any kind. The core and
// the window play render the same intents into their own events.
#pragma once

#include "GameState.h"
#include "Rng.h"

struct Intent {
    enum class Kind {
        Place,    // put the next ship at (x, y), turned first when `vertical` differs
        Fire,     // shoot at cell (x, y) of the computer's board
        NewGame,  // F2 or the menu
        Noise,    // anything at all
    };
    Kind kind = Kind::Noise;
    int x = 1;
    int y = 1;
    bool vertical = false;
};

class Planner {
public:
    explicit Planner(Rng& rng) : rng_(rng) {}

    // `game` counts the new games so far, so that each game gets a plan of its own.
    Intent Next(const GameState& s, int game);

private:
    enum class Aim { Win, Loss, Anywhere };

    void StartGame(int game);
    Intent Place(const GameState& s);
    Intent Fire(const GameState& s);

    Rng& rng_;
    int game_ = -1;
    Aim aim_ = Aim::Win;
    double noise_ = 0.2;
    int interruptAt_ = -1;  // steps into the game at which a new game cuts it short; −1 never
    int steps_ = 0;
};
