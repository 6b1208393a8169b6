// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// ScriptedRandom.h: a random source that replays scripted draws, and the draws of a fleet that
// is accepted as drawn.
#pragma once

#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "Board.h"
#include "FleetRules.h"
#include "Random.h"

class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(std::vector<int> draws) : script_(std::move(draws)) {}

    // More draws after the ones in hand: a computer's shots queued in the middle of a game.
    void Append(const std::vector<int>& draws);

    // Beyond the script, draws come silently from a fixed generator: for rules whose number of
    // draws is free, such as a fleet drawn until every ship fits. Otherwise a draw past the
    // script fails the test.
    void AllowUnscripted() { lenient_ = true; }

    // Each draw ("random 10 -> 3") and each "randomize" is also written here, to show their
    // order among the calls of a view's log.
    void JournalTo(std::vector<std::string>* journal) { journal_ = journal; }

    int Random(int n) override;
    void Randomize() override;

    std::size_t Remaining() const { return script_.size() - next_; }

    int randomizeCalls = 0;
    int unscripted = 0;
    std::vector<int> asked;  // the N of every draw, in order

private:
    int Unscripted(int n);

    std::vector<int> script_;
    std::size_t next_ = 0;
    bool lenient_ = false;
    std::vector<std::string>* journal_ = nullptr;
    std::mt19937 fallback_{20240601u};
};

// A computer fleet whose every ship is accepted at its first draw, in rows 1..7 (shift 0) or
// 3..9 (shift 2): the four-deck along row 1, three-decks at (1,3) and (6,1), two-decks at (1,5),
// (5,3) and (8,3), all drawn low-low with RandDir 1 (along x), and one-decks along row 7.
std::vector<int> KnownFleetDraws(int shift = 0);
// Its ships in the order they are drawn, which is the placement order, and their cells in that
// order: a legal fleet in its own right, for a board that must differ from the player's LegalFleet
// or match the computer's.
std::vector<Ship> KnownFleetShips(int shift = 0);
std::vector<Cell> KnownFleetCells(int shift = 0);
