// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// NativeMotions.h: a short log of the pointer motions the X server reported, so that a move Qt
// makes up can be told from one the pointer made; on other platforms it knows of no motion.
//
// Why a log: Qt sends a move of its own before a press or a release at a position it had not
// seen, with the press's time and place, and such a move must not reach the rules. Telling it
// by time and place alone fails when the pointer really moved and was pressed in the same
// millisecond: both must then reach the rules, and only the X server knows that the move was
// real.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include <QAbstractNativeEventFilter>
#include <QPointF>
#include <QPointer>
#include <QWindow>

#include "XPointerEvents.h"

class QMouseEvent;

class NativeMotions : public QAbstractNativeEventFilter {
public:
    NativeMotions();
    ~NativeMotions() override;
    NativeMotions(const NativeMotions&) = delete;
    NativeMotions& operator=(const NativeMotions&) = delete;

    // The window whose screen maps the X server's pixels to Qt's.
    void Watch(QWindow* window) { window_ = window; }

    // Whether the X server reported this move; each reported motion vouches for one move only.
    // False where the platform does not say.
    bool IsReal(const QMouseEvent& move);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    struct Motion {
        std::uint32_t time = 0;
        QPointF global;  // in Qt's device-independent pixels, as a move's global position
        bool used = true;
    };

    void Record(const XPointerEvent& motion);

    std::optional<XPointerReader> reader_;
    QPointer<QWindow> window_;
    std::array<Motion, 64> recent_{};
    std::size_t next_ = 0;
};
