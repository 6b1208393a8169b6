// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// FuzzReport.h: how a fuzz target fails: the violations, then the events read so far in the
// random play's text form, ready for "--replay", which also shrinks them; then an abort, which
// the fuzzer takes for a crash and the replay for a failed test.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "Invariants.h"

template <typename Event>
[[noreturn]] void FailWith(const char* replayer, std::uint64_t seed,
                           const std::vector<Event>& events, const std::vector<Violation>& found)
{
    for (const Violation& v : found) {
        std::fprintf(stderr, "VIOLATION: %s\n", v.Text().c_str());
    }
    std::fprintf(stderr, "the events, for %s --replay FILE:\n# seed %llu\n", replayer,
                 static_cast<unsigned long long>(seed));
    for (const Event& e : events) {
        std::fprintf(stderr, "%s\n", e.Text().c_str());
    }
    std::abort();
}
