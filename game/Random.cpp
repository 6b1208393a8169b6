// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Random.cpp: the clock-seeded generator of the program.
#include "Random.h"

#include <chrono>
#include <utility>

TwisterRandom::TwisterRandom(SeedSource seeds) : seeds_(std::move(seeds)), engine_(seeds_()) {}

TwisterRandom TwisterRandom::FromClock()
{
    return TwisterRandom([] {
        return static_cast<std::uint64_t>(
            std::chrono::system_clock::now().time_since_epoch().count());
    });
}

int TwisterRandom::Random(int n)
{
    return std::uniform_int_distribution<int>(0, n - 1)(engine_);
}

void TwisterRandom::Randomize()
{
    engine_.seed(seeds_());
}
