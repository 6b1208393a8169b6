// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Rng.h: the random play's own generator, apart from the game's, so that a seed replays a run.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

class Rng {
public:
    explicit Rng(std::uint64_t seed) : engine_(seed) {}

    // A uniform integer 0 … n − 1; n ≥ 1.
    int Below(int n) { return static_cast<int>(engine_() % static_cast<std::uint64_t>(n)); }
    // A uniform integer lo … hi.
    int Between(int lo, int hi)
    {
        return lo + static_cast<int>(engine_() % (static_cast<std::uint64_t>(hi - lo) + 1));
    }
    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(engine_) < p; }

    template <typename T> const T& Pick(const std::vector<T>& items)
    {
        return items[static_cast<std::size_t>(Below(static_cast<int>(items.size())))];
    }

    // Index of a weight, drawn in proportion to it.
    int Weighted(const std::vector<int>& weights)
    {
        int total = 0;
        for (int w : weights) {
            total += w;
        }
        int draw = Below(total);
        for (std::size_t i = 0; i < weights.size(); ++i) {
            if (draw < weights[i]) {
                return static_cast<int>(i);
            }
            draw -= weights[i];
        }
        return 0;
    }

    std::uint64_t Next() { return engine_(); }

private:
    std::mt19937_64 engine_;
};
