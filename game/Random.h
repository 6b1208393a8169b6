// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Random.h: the random numbers of the rules, behind an interface so tests can script them.
#pragma once

#include <cstdint>
#include <functional>
#include <random>

class RandomSource {
public:
    virtual ~RandomSource() = default;

    // A uniform integer 0 … n − 1; n ≥ 1.
    virtual int Random(int n) = 0;
    // Seeds the generator anew; called once at every new game.
    virtual void Randomize() = 0;
};

// A Mersenne twister that takes a fresh seed from `seeds` at every Randomize. The program
// seeds from the clock; a test hands in fixed seeds to replay the same games.
class TwisterRandom final : public RandomSource {
public:
    using SeedSource = std::function<std::uint64_t()>;

    explicit TwisterRandom(SeedSource seeds);
    static TwisterRandom FromClock();

    int Random(int n) override;
    void Randomize() override;

private:
    SeedSource seeds_;
    std::mt19937_64 engine_;
};
