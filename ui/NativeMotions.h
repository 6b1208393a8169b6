// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// NativeMotions.h: the pointer motions the X server reported, so that a move Qt makes up can be
// told from one the pointer made; on other platforms it knows nothing.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include <QAbstractNativeEventFilter>
#include <QPointF>

class QMouseEvent;
class QWindow;
struct xcb_connection_t;

class NativeMotions : public QAbstractNativeEventFilter {
public:
    NativeMotions();
    ~NativeMotions() override;
    NativeMotions(const NativeMotions&) = delete;
    NativeMotions& operator=(const NativeMotions&) = delete;

    // Whether the X server reported this move, or nothing when the platform does not say. A move
    // Qt makes up before a press copies the press's time and place, where no motion was reported.
    std::optional<bool> IsReal(const QMouseEvent& move, const QWindow* window);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    struct Motion {
        std::uint32_t time = 0;
        QPointF root;  // in the screen's own pixels
        bool used = true;
    };

    void Record(std::uint32_t time, QPointF root);
    // The X Input extension's major opcode, or Absent.
    int InputOpcode();

    static constexpr int Unknown = -2;
    static constexpr int Absent = -1;

    bool active_ = false;
    xcb_connection_t* connection_ = nullptr;
    int inputOpcode_ = Unknown;
    std::array<Motion, 64> recent_{};
    std::size_t next_ = 0;
};
