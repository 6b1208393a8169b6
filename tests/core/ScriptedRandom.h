// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// ScriptedRandom.h: a random source that replays scripted draws, and the draws of a fleet that is accepted as drawn.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "Board.h"
#include "Random.h"

class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(std::vector<int> draws) : script_(std::move(draws)) {}

    void Append(const std::vector<int>& draws) { script_.insert(script_.end(), draws.begin(), draws.end()); }

    // Beyond the script, draws come silently from a fixed generator: for rules whose number of
    // draws is free. Otherwise a draw past the script fails the test.
    void AllowUnscripted() { lenient_ = true; }

    // Each draw ("random 10 -> 3") and each "randomize" is also written here, to show their
    // order among the calls of a view's log.
    void JournalTo(std::vector<std::string>* journal) { journal_ = journal; }

    int Random(int n) override
    {
        asked.push_back(n);
        int value = 0;
        if (next_ < script_.size()) {
            value = script_[next_++];
            if (value < 0 || value >= n) {
                ADD_FAILURE() << "scripted draw " << value << " is out of range for Random(" << n << ")";
                value = 0;
            }
        } else {
            ++unscripted;
            if (!lenient_ && unscripted == 1) {
                ADD_FAILURE() << "the script of " << script_.size() << " draws ran out at Random(" << n << ")";
            }
            // The fallback is random, so that a loop waiting for a fitting draw still ends.
            value = std::uniform_int_distribution<int>(0, n - 1)(fallback_);
        }
        if (journal_ != nullptr) {
            journal_->push_back("random " + std::to_string(n) + " -> " + std::to_string(value));
        }
        return value;
    }

    void Randomize() override
    {
        ++randomizeCalls;
        if (journal_ != nullptr) {
            journal_->push_back("randomize");
        }
    }

    std::size_t Remaining() const { return script_.size() - next_; }

    int randomizeCalls = 0;
    int unscripted = 0;
    std::vector<int> asked;  // the N of every draw, in order

private:
    std::vector<int> script_;
    std::size_t next_ = 0;
    bool lenient_ = false;
    std::vector<std::string>* journal_ = nullptr;
    std::mt19937 fallback_{20240601u};
};

// A computer fleet whose every ship is accepted at its first draw, in rows 1..7 (shift 0) or
// 3..9 (shift 2): the four-deck along row 1, three-decks at (1,3) and (6,1), two-decks at (1,5),
// (5,3) and (8,3), all drawn low-low with RandDir 1 (along x), and one-decks along row 7.
inline std::vector<int> KnownFleetDraws(int shift = 0)
{
    const int s = shift;
    return {
        0, 0 + s, 0,                                 // four-deck (1,1): RandDir 0, along x
        0, 2 + s, 1, 5, 0 + s, 1,                    // three-decks (1,3) and (6,1)
        0, 4 + s, 1, 4, 2 + s, 1, 7, 2 + s, 1,       // two-decks (1,5), (5,3), (8,3)
        0, 6 + s, 2, 6 + s, 4, 6 + s, 6, 6 + s,      // one-decks (1,7), (3,7), (5,7), (7,7)
    };
}

inline std::vector<Cell> KnownFleetCells(int shift = 0)
{
    std::vector<Cell> cells{
        {1, 1}, {2, 1}, {3, 1}, {4, 1},
        {1, 3}, {2, 3}, {3, 3}, {6, 1}, {7, 1}, {8, 1},
        {1, 5}, {2, 5}, {5, 3}, {6, 3}, {8, 3}, {9, 3},
        {1, 7}, {3, 7}, {5, 7}, {7, 7},
    };
    for (Cell& c : cells) {
        c.y += shift;
    }
    return cells;
}
