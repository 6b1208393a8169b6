// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// CorePlay.h: random play straight at the rules' handlers, with any position and any button in
// any phase, as a faulty window might send them; the pictures land on real pixel surfaces.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Game.h"
#include "GameState.h"
#include "Invariants.h"
#include "PixelSurface.h"
#include "Planner.h"
#include "Random.h"
#include "Rng.h"

struct CoreEvent {
    enum class Kind { Move, Press, Shot, NewGame };
    Kind kind = Kind::Move;
    TMouseButton button = TMouseButton::mbLeft;
    int x = 0;
    int y = 0;

    // "move 12,-40", "press mbRight 30,30", "shot 199,0", "newgame"
    std::string Text() const;
    static std::optional<CoreEvent> Parse(const std::string& line);
};

// The window as the rules see it: two surfaces made at their first use with their image's size
// then, the computer's image size, and the messages; misuse is recorded as a violation.
class CoreView final : public GameView {
public:
    const PixelSurface& Player() const { return *player_; }
    const PixelSurface* Computer() const { return computer_ ? &*computer_ : nullptr; }
    int Image2Height() const { return image2Height_; }

    // What happened since the last call.
    std::vector<std::string> TakeMessages() { return std::exchange(messages_, {}); }
    std::vector<Violation> TakeViolations() { return std::exchange(violations_, {}); }

    void SetBrushColor(Surface surface, TColor color) override
    {
        Use(surface).setBrushColor(color);
    }
    void SetPenColor(Surface surface, TColor color) override { Use(surface).setPenColor(color); }
    void FillCell(Surface surface, int x, int y) override { UseCell(surface, x, y).FillCell(x, y); }
    void DotCell(Surface surface, int x, int y) override { UseCell(surface, x, y).DotCell(x, y); }
    void CrossCell(Surface surface, int x, int y) override
    {
        UseCell(surface, x, y).CrossCell(x, y);
    }
    void SetHeight(Control control, int height) override;
    void SetWidth(Control control, int width) override;
    void SetCaption(Control, const std::string&) override {}
    void ShowMessage(const std::string& text) override { messages_.push_back(text); }

private:
    PixelSurface& Use(Surface surface);
    PixelSurface& UseCell(Surface surface, int x, int y);

    std::optional<PixelSurface> player_;
    std::optional<PixelSurface> computer_;
    int image2Height_ = 0;
    int image2Width_ = 0;
    std::vector<std::string> messages_;
    std::vector<Violation> violations_;
};

// One game core from its start-up, fed one event at a time.
class CorePlay {
public:
    explicit CorePlay(std::uint64_t seed);

    std::vector<Violation> Apply(const CoreEvent& event);

    const GameState& State() const { return state_; }
    int Games() const { return games_; }

    // Totals over the run, for the report.
    PlayTally tally;

private:
    GameState state_;
    CoreView view_;
    TwisterRandom random_;
    Game game_;
    int games_ = 0;
};

// Stray input and the planner's intents, as handler calls.
class CoreGenerator {
public:
    explicit CoreGenerator(std::uint64_t seed) : rng_(seed), planner_(rng_) {}

    CoreEvent Next(const CorePlay& play);

private:
    int Coordinate();
    CoreEvent Noise();
    int InCell(int cell) { return 20 * (cell - 1) + rng_.Below(20); }

    Rng rng_;
    Planner planner_;
    std::vector<CoreEvent> queue_;
};
