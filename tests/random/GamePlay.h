// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// GamePlay.h: random play straight at the rules' handlers, with any position and any button in
// any phase, as a faulty window might send them; the pictures land on real pixel surfaces,
// painted by the game's own painting class.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "BoardCanvasesView.h"
#include "Game.h"
#include "GameState.h"
#include "Invariants.h"
#include "Planner.h"
#include "Random.h"
#include "Rng.h"

struct GameEvent {
    enum class Kind { Move, Press, Shot, NewGame };
    Kind kind = Kind::Move;
    TMouseButton button = TMouseButton::mbLeft;
    int x = 0;
    int y = 0;

    // "move 12,-40", "press mbRight 30,30", "shot 199,0", "newgame"
    std::string Text() const;
    static std::optional<GameEvent> Parse(const std::string& line);
};

// One game core from its start-up, fed one event at a time.
class GamePlay {
public:
    explicit GamePlay(std::uint64_t seed);

    std::vector<Violation> Apply(const GameEvent& event);

    const GameState& State() const { return state_; }
    int Games() const { return games_; }

    // Totals over the run, for the report.
    PlayTally tally;

private:
    GameState state_;
    std::vector<Violation> faults_;  // the view's, since the last event
    BoardCanvasesView view_;
    TwisterRandom random_;
    Game game_;
    int games_ = 0;
};

// Stray input and the planner's intents, as handler calls.
class GameGenerator {
public:
    explicit GameGenerator(std::uint64_t seed) : rng_(seed), planner_(rng_) {}

    GameEvent Next(const GamePlay& play);

private:
    int Coordinate();
    GameEvent Noise();
    int InCell(int cell) { return 20 * (cell - 1) + rng_.Below(20); }

    Rng rng_;
    Planner planner_;
    std::vector<GameEvent> queue_;
};
