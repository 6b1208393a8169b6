// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Shrink.h: cuts a failing event list down to a short one that still fails the same way, by
// removing ever smaller runs of events (delta debugging) and then single events.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

struct ShrinkStats {
    int replays = 0;
};

// `fails` replays a candidate list from a fresh start. The result still fails, and no single
// event can be removed from it without losing the failure, unless `maxReplays` ran out first.
template <typename Event>
std::vector<Event> Shrink(std::vector<Event> events,
                          const std::function<bool(const std::vector<Event>&)>& fails,
                          ShrinkStats& stats, int maxReplays = 4000)
{
    auto without = [&](std::size_t from, std::size_t count) {
        std::vector<Event> rest(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(from));
        rest.insert(rest.end(), events.begin() + static_cast<std::ptrdiff_t>(from + count),
                    events.end());
        return rest;
    };
    std::size_t chunk = events.size() / 2;
    while (chunk >= 1 && stats.replays < maxReplays) {
        bool removed = false;
        // From the end backwards: later events depend on earlier ones more often than not.
        for (std::size_t end = events.size(); end > 0 && stats.replays < maxReplays;) {
            const std::size_t from = end >= chunk ? end - chunk : 0;
            const std::size_t count = end - from;
            std::vector<Event> candidate = without(from, count);
            ++stats.replays;
            if (fails(candidate)) {
                events = std::move(candidate);
                removed = true;
            }
            end = from;
        }
        if (!removed || chunk == 1) {
            if (chunk == 1 && !removed) {
                break;
            }
            chunk = chunk == 1 ? 1 : chunk / 2;
        }
    }
    return events;
}
