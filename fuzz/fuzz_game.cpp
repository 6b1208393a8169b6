// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// fuzz_game.cpp: the fuzz target of the rules: bytes become handler calls, every invariant after
// each one.
#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"
#include "FuzzReport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ByteReader in(data, size);
    const auto seed = in.Take<std::uint64_t>(0, 255);
    GamePlay play(seed);
    std::vector<GameEvent> events;
    while (in.Remaining() > 0 && events.size() < MaxFuzzEvents) {
        events.push_back(ReadGameEvent(in));
        if (const std::vector<Violation> found = play.Apply(events.back()); !found.empty()) {
            FailWith("game_random", seed, events, found);
        }
    }
    return 0;
}
