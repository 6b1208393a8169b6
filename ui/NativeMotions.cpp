// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// NativeMotions.cpp: reads pointer motions off the X connection, core and XInput 2 alike.
#include "NativeMotions.h"

#include <cmath>

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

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

// The screen's own pixels to Qt's device-independent ones, as Qt maps a global position.
QPointF ToLogical(QPointF native, const QWindow* window)
{
    const QScreen* screen = window ? window->screen() : nullptr;
    if (!screen) {
        return native;
    }
    const QPointF origin = screen->geometry().topLeft();
    return (native - origin) / screen->devicePixelRatio() + origin;
}

}  // namespace

NativeMotions::NativeMotions()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection()) {
        return;
    }
    connection_ = x11->connection();
    xcb_prefetch_extension_data(connection_, &InputExtension);
    active_ = true;
    qGuiApp->installNativeEventFilter(this);
}

NativeMotions::~NativeMotions()
{
    if (active_ && qGuiApp) {
        qGuiApp->removeNativeEventFilter(this);
    }
}

bool NativeMotions::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const int type = event->response_type & ~0x80;
    if (type == XCB_MOTION_NOTIFY) {
        const auto* motion = static_cast<const xcb_motion_notify_event_t*>(message);
        Record(motion->time, QPointF(motion->root_x, motion->root_y));
    } else if (type == XCB_GE_GENERIC) {
        const auto* generic = static_cast<const xcb_ge_generic_event_t*>(message);
        if (generic->extension == InputOpcode() && generic->event_type == XCB_INPUT_MOTION) {
            const auto* motion = static_cast<const xcb_input_motion_event_t*>(message);
            Record(motion->time, QPointF(FromFixed1616(motion->root_x), FromFixed1616(motion->root_y)));
        }
    }
    return false;
}

int NativeMotions::InputOpcode()
{
    if (inputOpcode_ == Unknown) {
        const xcb_query_extension_reply_t* reply = xcb_get_extension_data(connection_, &InputExtension);
        inputOpcode_ = reply && reply->present ? reply->major_opcode : Absent;
    }
    return inputOpcode_;
}

void NativeMotions::Record(std::uint32_t time, QPointF root)
{
    recent_[next_] = Motion{time, root, false};
    next_ = (next_ + 1) % recent_.size();
}

std::optional<bool> NativeMotions::IsReal(const QMouseEvent& move, const QWindow* window)
{
    if (!active_) {
        return std::nullopt;
    }
    for (Motion& motion : recent_) {
        const QPointF delta = ToLogical(motion.root, window) - move.globalPosition();
        if (!motion.used && motion.time == static_cast<std::uint32_t>(move.timestamp()) &&
            std::abs(delta.x()) < 1 && std::abs(delta.y()) < 1) {
            motion.used = true;  // each reported motion makes one move
            return true;
        }
    }
    return false;
}
