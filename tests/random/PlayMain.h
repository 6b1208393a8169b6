// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// PlayMain.h: the command line shared by the random plays: runs seeded episodes, and on a
// failure prints the seed, the command that replays it, and the event list shrunk to a few.
//
//   PROGRAM [--events N] [--episode-events N] [--shard K]
//       run; the base seed comes from ZALPORAMA_SEED, or else from the clock
//   PROGRAM --seed S [--episode-events N]
//       replay one episode and shrink its failure
//   PROGRAM --replay FILE
//       run the events listed in FILE, one a line, and shrink them if they fail
//       (--no-shrink: don't)
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "Invariants.h"
#include "Shrink.h"

struct PlayOptions {
    long long events = 100000;  // in all, over the episodes
    int episodeEvents = 4000;
    int shard = 0;
    std::optional<std::uint64_t> seed;
    std::string replay;
    bool shrink = true;
};

inline PlayOptions ParsePlayOptions(int argc, char** argv)
{
    PlayOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : "";
        if (arg == "--events") {
            o.events = std::atoll(value);
        } else if (arg == "--episode-events") {
            o.episodeEvents = std::atoi(value);
        } else if (arg == "--shard") {
            o.shard = std::atoi(value);
        } else if (arg == "--seed") {
            o.seed = std::strtoull(value, nullptr, 10);
        } else if (arg == "--replay") {
            o.replay = value;
        } else if (arg == "--no-shrink") {
            o.shrink = false;
            continue;
        } else {
            continue;  // options of the toolkit, such as -platform
        }
        ++i;
    }
    return o;
}

// The base seed of a run: fixed by ZALPORAMA_SEED, new every run otherwise.
inline std::uint64_t BaseSeed()
{
    if (const char* fixed = std::getenv("ZALPORAMA_SEED")) {
        return std::strtoull(fixed, nullptr, 10);
    }
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) %
           1000000007ull;
}

struct PlayFailure {
    std::size_t index = 0;  // of the event after which the violations showed
    std::vector<Violation> violations;

    bool Breaks(const std::string& rule) const
    {
        for (const Violation& v : violations) {
            if (v.rule == rule) {
                return true;
            }
        }
        return false;
    }
};

template <typename Play, typename Event>
std::optional<PlayFailure> Replay(std::uint64_t seed, const std::vector<Event>& events,
                                  bool verbose = false)
{
    Play play(seed);
    for (std::size_t i = 0; i < events.size(); ++i) {
        const std::vector<Violation> found = play.Apply(events[i]);
        if (verbose) {
            std::cout << "  " << i + 1 << ": " << events[i].Text() << "\n";
            for (const Violation& v : found) {
                std::cout << "     ! " << v.Text() << "\n";
            }
        }
        if (!found.empty()) {
            return PlayFailure{i, found};
        }
    }
    return std::nullopt;
}

template <typename Play, typename Event>
int ShrinkAndReport(const char* program, std::uint64_t seed, int episodeEvents,
                    const PlayFailure& failure, std::vector<Event> events, bool shrink)
{
    std::cout << "FAIL " << program << ": seed " << seed << ", event " << failure.index + 1 << ": "
              << failure.violations.front().Text() << "\n";
    if (episodeEvents > 0) {
        std::cout << "replay and shrink: " << program << " --seed " << seed << " --episode-events "
                  << episodeEvents << "\n";
    }
    events.resize(failure.index + 1);
    if (shrink) {
        ShrinkStats stats;
        // The same fault, though it may show first among others now.
        const std::string rule = failure.violations.front().rule;
        events = Shrink<Event>(
            events,
            [&](const std::vector<Event>& candidate) {
                const auto again = Replay<Play, Event>(seed, candidate);
                return again && again->Breaks(rule);
            },
            stats);
        std::cout << "shrunk to " << events.size() << " events in " << stats.replays
                  << " replays:\n";
    }
    // Into the temporary folder: a run from a source tree must not leave files in it.
    const std::string file = (std::filesystem::temp_directory_path() /
                              (std::string(program) + "-" + std::to_string(seed) + ".events"))
                                 .string();
    std::ofstream out(file);
    out << "# seed " << seed << "\n";
    for (const Event& e : events) {
        out << e.Text() << "\n";
    }
    Replay<Play, Event>(seed, events, true);
    std::cout << "the list is in " << file << "; run it again with: " << program << " --replay "
              << file << "\n";
    return 1;
}

// A list from a failure report or a fuzzer's crash: replayed, and shrunk when it fails.
template <typename Play, typename Event>
int ReplayFile(const char* program, const std::string& path, bool shrink)
{
    std::ifstream in(path);
    if (!in) {
        std::cerr << "cannot read " << path << "\n";
        return 2;
    }
    std::uint64_t seed = 1;
    std::vector<Event> events;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("# seed ", 0) == 0) {
            seed = std::strtoull(line.c_str() + 7, nullptr, 10);
        } else if (!line.empty() && line[0] != '#') {
            const std::optional<Event> e = Event::Parse(line);
            if (!e) {
                std::cerr << "not an event: " << line << "\n";
                return 2;
            }
            events.push_back(*e);
        }
    }
    const auto failure = Replay<Play, Event>(seed, events);
    if (!failure) {
        Replay<Play, Event>(seed, events, true);
        std::cout << "no violation in " << events.size() << " events\n";
        return 0;
    }
    return ShrinkAndReport<Play, Event>(program, seed, 0, *failure, events, shrink);
}

// Runs the episodes; each has a seed of its own, which alone replays it.
template <typename Play, typename Generator, typename Event>
int RunPlay(const char* program, const PlayOptions& o)
{
    if (!o.replay.empty()) {
        return ReplayFile<Play, Event>(program, o.replay, o.shrink);
    }
    const std::uint64_t run = BaseSeed();
    const std::uint64_t base =
        o.seed ? *o.seed : (run * 100 + static_cast<std::uint64_t>(o.shard)) * 100000;
    const long long episodes = o.seed ? 1 : (o.events + o.episodeEvents - 1) / o.episodeEvents;
    std::cout << program << ": " << episodes << " episodes of " << o.episodeEvents
              << " events, seeds from " << base;
    if (!o.seed) {
        std::cout << " (ZALPORAMA_SEED=" << run << " repeats this run)";
    }
    std::cout << "\n";
    const auto start = std::chrono::steady_clock::now();
    long long total = 0;
    PlayTally tally;
    for (long long n = 0; n < episodes; ++n) {
        const std::uint64_t seed = base + static_cast<std::uint64_t>(n);
        Play play(seed);
        Generator generator(seed);
        std::vector<Event> events;
        for (int i = 0; i < o.episodeEvents; ++i) {
            events.push_back(generator.Next(play));
            const std::vector<Violation> found = play.Apply(events.back());
            ++total;
            if (!found.empty()) {
                const PlayFailure failure{events.size() - 1, found};
                return ShrinkAndReport<Play, Event>(program, seed, o.episodeEvents, failure,
                                                    std::move(events), o.shrink);
            }
        }
        tally.Add(play.tally);
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << program << ": " << total << " events without a violation in " << seconds << " s ("
              << static_cast<long long>(static_cast<double>(total) / seconds) << " events/s); "
              << tally.wins << " games won, " << tally.losses << " lost, " << tally.realBoxes
              << " real message boxes closed by a key\n";
    return 0;
}
