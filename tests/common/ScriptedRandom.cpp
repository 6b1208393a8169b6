// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// ScriptedRandom.cpp: the script, its checks, and the known fleet's draws.
#include "ScriptedRandom.h"

#include <gtest/gtest.h>

// Replays scripted draws in order and reports a bad or missing one as a test failure, while still
// returning a value in range so that the calling rules can go on. Random reads the script at
// `next_` and turns to Unscripted once it is used up; appended draws therefore follow those still
// waiting. The fleet functions describe one fleet twice, as draws and as ships, and must be
// changed together.
void ScriptedRandom::Append(const std::vector<int>& draws)
{
    script_.insert(script_.end(), draws.begin(), draws.end());
}

int ScriptedRandom::Random(int n)
{
    asked.push_back(n);
    int value = 0;
    if (next_ < script_.size()) {
        value = script_[next_++];
        if (value < 0 || value >= n) {
            ADD_FAILURE() << "scripted draw " << value << " is out of range for Random(" << n
                          << ")";
            value = 0;
        }
    } else {
        value = Unscripted(n);
    }
    if (journal_ != nullptr) {
        journal_->push_back("random " + std::to_string(n) + " -> " + std::to_string(value));
    }
    return value;
}

// Random rather than fixed, so that a loop waiting for a fitting draw still ends.
int ScriptedRandom::Unscripted(int n)
{
    ++unscripted;
    // Only the first draw past the script is reported, though each is counted. `n` must be at
    // least 1 for the distribution's range to be valid.
    if (!lenient_ && unscripted == 1) {
        ADD_FAILURE() << "the script of " << script_.size() << " draws ran out at Random(" << n
                      << ")";
    }
    return std::uniform_int_distribution<int>(0, n - 1)(fallback_);
}

void ScriptedRandom::Randomize()
{
    ++randomizeCalls;
    if (journal_ != nullptr) {
        journal_->push_back("randomize");
    }
}

// clang-format off
std::vector<int> KnownFleetDraws(int shift)
{
    // Each ship takes its column less one, its row less one, then a direction, which the one-decks
    // lack: 7, 2 + s, 1 is the two-deck at (8,3) when the shift is 0.
    const int s = shift;
    return {
        0, 0 + s, 0,                                 // four-deck (1,1): RandDir 0, along x
        0, 2 + s, 1, 5, 0 + s, 1,                    // three-decks (1,3) and (6,1)
        0, 4 + s, 1, 4, 2 + s, 1, 7, 2 + s, 1,       // two-decks (1,5), (5,3), (8,3)
        0, 6 + s, 2, 6 + s, 4, 6 + s, 6, 6 + s,      // one-decks (1,7), (3,7), (5,7), (7,7)
    };
}

std::vector<Ship> KnownFleetShips(int shift)
{
    std::vector<Ship> ships{
        {1, 1, 4}, {1, 3, 3}, {6, 1, 3}, {1, 5, 2}, {5, 3, 2},
        {8, 3, 2}, {1, 7, 1}, {3, 7, 1}, {5, 7, 1}, {7, 7, 1},
    };
    for (Ship& ship : ships) {
        ship.y += shift;
    }
    return ships;
}
// clang-format on

std::vector<Cell> KnownFleetCells(int shift)
{
    std::vector<Cell> cells;
    for (const Ship& ship : KnownFleetShips(shift)) {
        for (const Cell c : DecksOf(ship)) {
            cells.push_back(c);
        }
    }
    return cells;
}
