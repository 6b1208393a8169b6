// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// shrink_test.cpp: a failing list shrinks to the events the failure needs, in their order.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Shrink.h"

namespace {

// Fails when 7 comes somewhere before 3, as a press before the release it needs.
bool SevenThenThree(const std::vector<int>& events)
{
    const auto seven = std::find(events.begin(), events.end(), 7);
    return seven != events.end() && std::find(seven, events.end(), 3) != events.end();
}

TEST(Shrink, KeepsOnlyWhatTheFailureNeeds)
{
    std::vector<int> events;
    for (int i = 0; i < 500; ++i) {
        events.push_back(i % 11 == 0 ? 7 : i % 13);
    }
    ShrinkStats stats;
    const std::vector<int> shrunk = Shrink<int>(events, SevenThenThree, stats);
    EXPECT_EQ(shrunk, (std::vector<int>{7, 3}));
    EXPECT_LT(stats.replays, 500);
}

TEST(Shrink, AnOnlyEventStays)
{
    ShrinkStats stats;
    EXPECT_EQ(Shrink<int>(
                  {4}, [](const std::vector<int>& e) { return e.size() == 1; }, stats),
              std::vector<int>{4});
}

}  // namespace
