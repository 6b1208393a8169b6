// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// NativeMotions.cpp: records the X server's motions in Qt's coordinates and matches moves to them.
#include "NativeMotions.h"

#include <cmath>

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

namespace {

// The screen's own pixels to Qt's device-independent ones, as Qt maps a global position.
QPointF ToLogical(QPointF native, const QWindow* window)
{
    const QScreen* screen = window ? window->screen() : nullptr;
    if (!screen) {
        return native;
    }
    const QPointF origin = screen->geometry().topLeft();
    // Only the distance from the screen's corner is scaled: with origin (1920, 0) and ratio 2,
    // (2120, 100) becomes (2020, 50).
    return (native - origin) / screen->devicePixelRatio() + origin;
}

}  // namespace

NativeMotions::NativeMotions()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection()) {
        // Without an X11 connection reader_ stays empty and no filter is installed, so IsReal
        // finds only entries that start as used.
        return;
    }
    reader_.emplace(x11->connection());
    qGuiApp->installNativeEventFilter(this);
}

NativeMotions::~NativeMotions()
{
    if (reader_ && qGuiApp) {
        qGuiApp->removeNativeEventFilter(this);
    }
}

bool NativeMotions::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    // reader_ holds a value here, since the constructor fills it before installing the filter.
    const std::optional<XPointerEvent> event = reader_->Read(message);
    if (event && event->kind == XPointerEvent::Kind::Motion) {
        Record(*event);
    }
    return false;
}

void NativeMotions::Record(const XPointerEvent& motion)
{
    // A ring: once all 64 entries are filled, the oldest is overwritten.
    recent_[next_] =
        Motion{motion.time, ToLogical(QPointF(motion.rootX, motion.rootY), window_), false};
    next_ = (next_ + 1) % recent_.size();
}

bool NativeMotions::IsReal(const QMouseEvent& move)
{
    // X server times have 32 bits, so Qt's wider timestamp is cut to match.
    const auto time = static_cast<std::uint32_t>(move.timestamp());
    for (Motion& motion : recent_) {
        const QPointF delta = motion.global - move.globalPosition();
        // Less than a pixel of difference is allowed, as the two positions are converted
        // separately.
        if (!motion.used && motion.time == time && std::abs(delta.x()) < 1 &&
            std::abs(delta.y()) < 1) {
            // A second move with the same time and place then needs another recorded motion to
            // count as real.
            motion.used = true;
            return true;
        }
    }
    return false;
}
