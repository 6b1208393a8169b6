// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// XPointerEvents.h: pointer motions and presses read off raw X events, core and XInput 2 alike;
// the one reader of the window's motion log and of the latency probe, so both see the same events.
#pragma once

#include <cstdint>
#include <optional>

struct xcb_connection_t;

struct XPointerEvent {
    enum class Kind { Motion, Press };
    Kind kind = Kind::Motion;
    std::uint32_t time = 0;  // the X server's, in milliseconds
    double rootX = 0;        // on the root window, in the screen's own pixels
    double rootY = 0;
};

class XPointerReader {
public:
    // Asks for the X Input extension's opcode without waiting for the answer.
    explicit XPointerReader(xcb_connection_t* connection);

    // A motion or a press, or nothing for every other event; `message` is an xcb_generic_event_t,
    // as a native event filter receives it.
    std::optional<XPointerEvent> Read(const void* message);

private:
    // The extension's major opcode, read at the first event that needs it; Absent without it.
    int InputOpcode();

    static constexpr int Unknown = -2;
    static constexpr int Absent = -1;

    xcb_connection_t* connection_;
    int inputOpcode_ = Unknown;
};
