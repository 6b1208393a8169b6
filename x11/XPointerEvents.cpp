// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// XPointerEvents.cpp: the event layouts of the core protocol and of XInput 2.
#include "XPointerEvents.h"

#include <xcb/xcb.h>
#include <xcb/xcbext.h>
#include <xcb/xinput.h>

namespace {

// Qt's X platform keeps its own copy of the extension's record, so the reply is not shared:
// asked for here without waiting, it is read at the first event that needs it.
xcb_extension_t InputExtension{"XInputExtension", 0};

double FromFixed1616(xcb_input_fp1616_t value)
{
    return value / 65536.0;
}

template <typename Core>
XPointerEvent FromCore(XPointerEvent::Kind kind, const xcb_generic_event_t& event)
{
    const auto& core = reinterpret_cast<const Core&>(event);
    return {kind, core.time, double(core.root_x), double(core.root_y)};
}

}  // namespace

XPointerReader::XPointerReader(xcb_connection_t* connection) : connection_(connection)
{
    xcb_prefetch_extension_data(connection_, &InputExtension);
}

int XPointerReader::InputOpcode()
{
    if (inputOpcode_ == Unknown) {
        const xcb_query_extension_reply_t* reply =
            xcb_get_extension_data(connection_, &InputExtension);
        inputOpcode_ = reply && reply->present ? reply->major_opcode : Absent;
    }
    return inputOpcode_;
}

std::optional<XPointerEvent> XPointerReader::Read(const void* message)
{
    const auto& event = *static_cast<const xcb_generic_event_t*>(message);
    using Kind = XPointerEvent::Kind;
    switch (event.response_type & 0x7f) {
    case XCB_MOTION_NOTIFY: return FromCore<xcb_motion_notify_event_t>(Kind::Motion, event);
    case XCB_BUTTON_PRESS: return FromCore<xcb_button_press_event_t>(Kind::Press, event);
    case XCB_GE_GENERIC: break;
    default: return std::nullopt;
    }
    const auto& generic = reinterpret_cast<const xcb_ge_generic_event_t&>(event);
    if (generic.extension != InputOpcode()) {
        return std::nullopt;
    }
    // Motions and presses share one layout in XInput 2.
    const auto& device = reinterpret_cast<const xcb_input_button_press_event_t&>(event);
    if (generic.event_type != XCB_INPUT_MOTION && generic.event_type != XCB_INPUT_BUTTON_PRESS) {
        return std::nullopt;
    }
    return XPointerEvent{generic.event_type == XCB_INPUT_MOTION ? Kind::Motion : Kind::Press,
                         device.time, FromFixed1616(device.root_x), FromFixed1616(device.root_y)};
}
