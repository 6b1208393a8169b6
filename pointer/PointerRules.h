// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// PointerRules.h: the game's mouse model as a state machine without a toolkit: window events
// in, what each board image receives out. PointerRouter only translates Qt's events into it,
// and Dispatch hands what comes out to the rules.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "Side.h"

// The game's mouse model:
// - a press reaches the image under the pointer;
// - a left press makes the control under the pointer hold it until the left button is released:
//   moves and presses of other buttons then go to that control, also from outside it;
// - the right and the middle button hold nothing: with only them down, moves and presses go to
//   the image under the pointer, or nowhere;
// - an image without area takes no input, and loses the pointer if it held it;
// - only moves of the pointer are moves: a move the window system cannot vouch for is held back
//   until the next event, and dropped when that is a press or a release with the move's own
//   time, place and buttons, for then the toolkit made the move up to announce it.

// Who holds the pointer.
enum class Holder {
    LeftUp,     // the left button is up: nothing holds the pointer
    OffBoards,  // the left button went down off the board images: neither gets anything
    Player,     // the left button went down on the player's board
    Computer,   // the left button went down on the computer's board
};

// Buttons as bits, numbered as the window system numbers them. The mouse model tells only the
// left one from the others, the dispatch into the rules the right and the middle one as well;
// any other is a side button.
using Buttons = std::uint32_t;
inline constexpr Buttons LeftButton = 1;
inline constexpr Buttons RightButton = 2;
inline constexpr Buttons MiddleButton = 4;

struct PixelPoint {
    int x = 0;
    int y = 0;

    friend bool operator==(PixelPoint, PixelPoint) = default;
};

// Where an image lies in the window's pixels; an image without area, or hidden, is empty.
struct ImageArea {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool Empty() const { return width <= 0 || height <= 0; }
    bool Contains(PixelPoint p) const
    {
        return !Empty() && p.x >= left && p.y >= top && p.x < left + width && p.y < top + height;
    }
};

struct PointerInput {
    enum class Kind {
        Move,
        Press,
        Release,
        Flush,  // a move held back may go now: its time is up, or a key came
    };
    Kind kind = Kind::Flush;
    Buttons button = 0;      // of a press or a release
    Buttons heldBefore = 0;  // the buttons down just before the event
    PixelPoint at;           // the pixel under the pointer, in the window
    // What tells a made-up move from the press it announces: the time and the place on the
    // screen, to the fraction of a pixel.
    std::uint64_t time = 0;
    double globalX = 0;
    double globalY = 0;
    bool real = false;  // a move that the window system reported
};

struct Delivery {
    enum class Kind { Move, Press };
    Kind kind = Kind::Move;
    Side side = Side::Player;  // the board whose image receives it
    Buttons button = 0;        // of a press
    PixelPoint at;  // in the image's own pixels; off it only while the image holds the pointer

    friend bool operator==(const Delivery&, const Delivery&) = default;
};

// What one event brings: a move held back, then the event's own delivery.
struct Deliveries {
    std::array<Delivery, 2> items{};
    int count = 0;

    const Delivery* begin() const { return items.data(); }
    const Delivery* end() const { return items.data() + count; }
    void Add(const Delivery& d) { items[static_cast<std::size_t>(count++)] = d; }
};

class PointerRules {
public:
    // Asked at every event: the images may gain or lose their area between any two.
    using AreaOf = std::function<ImageArea(Side)>;

    explicit PointerRules(AreaOf areaOf);

    Deliveries Handle(const PointerInput& input);

    Holder holder() const { return holder_; }
    // A move is held back: the caller owes a Flush once the events in hand are done.
    bool MovePending() const { return pending_; }

private:
    void DropIfMadeUpFor(const PointerInput& input);
    void FlushInto(Deliveries& out);
    void MoveInto(Deliveries& out, PixelPoint at);
    void PressInto(Deliveries& out, Buttons button, PixelPoint at);
    void LoseHolderWithoutArea();

    // Queries: none of them changes who holds the pointer.
    bool Under(Side side, PixelPoint at) const;
    Holder HolderAt(PixelPoint at) const;
    Holder Target(PixelPoint at) const;
    Delivery At(Delivery::Kind kind, Side side, Buttons button, PixelPoint at) const;

    AreaOf areaOf_;
    Holder holder_ = Holder::LeftUp;
    bool pending_ = false;
    PointerInput pendingMove_;
};
