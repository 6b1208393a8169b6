// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// WindowFuzzInput.cpp: kinds, buttons, keys and places as small numbers.
#include "WindowFuzzInput.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

// F2 first, then the keys a person hits by the way.
const std::array<int, StrayKeys.size() + 1> Keys = [] {
    // Index 0 is F2, and the copy fills the rest from index 1. The index is what the bytes hold,
    // so inserting or reordering stray keys changes what existing inputs press.
    std::array<int, StrayKeys.size() + 1> keys{Qt::Key_F2};
    std::copy(StrayKeys.begin(), StrayKeys.end(), keys.begin() + 1);
    return keys;
}();

// Offsets from a board or the window, and from the window for a point far off it.
constexpr int NearReach = 1024;
constexpr int FarReach = 16384;

// These values are the first byte of every event, so their order is part of the input format.
enum Op { OpMove, OpPress, OpRelease, OpDouble, OpKey, OpMenuGame, OpMenuNewGame };

// An item that is not in the array gives 0, the same as the first entry: an unlisted key is
// written as F2.
template <typename T, std::size_t N> int IndexOf(const std::array<T, N>& items, T item)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (items[i] == item) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

}  // namespace

WindowEvent ReadWindowEvent(ByteReader& in, QPoint image1, QPoint image2)
{
    WindowEvent e;
    // One byte, wrapped into the seven operations: 9 becomes 9 % 7 = 2, a release.
    const int op = in.Take<int>(OpMove, OpMenuNewGame);
    switch (op) {
    case OpMove: {
        // Anchors 2 and 3 both measure from the window's origin and differ only in reach.
        const int anchor = in.Take<int>(0, 3);
        const int reach = anchor == 3 ? FarReach : NearReach;
        // Separate statements fix the order in which the two offsets leave the input, which the
        // writer repeats.
        const int dx = in.Take<int>(-reach, reach - 1);
        const int dy = in.Take<int>(-reach, reach - 1);
        const QPoint at = anchor == 0   ? image1 + QPoint(dx, dy)
                          : anchor == 1 ? image2 + QPoint(dx, dy)
                                        : QPoint(dx, dy);
        e.kind = WindowEvent::Kind::Move;
        e.x = at.x();
        e.y = at.y();
        break;
    }
    case OpPress:
    case OpDouble:
        e.kind = op == OpPress ? WindowEvent::Kind::Press : WindowEvent::Kind::DoubleClick;
        e.button = MouseButtons[static_cast<std::size_t>(in.Take<int>(0, 4))];
        e.box = static_cast<WindowEvent::Box>(in.Take<int>(0, 2));
        break;
    case OpRelease:
        e.kind = WindowEvent::Kind::Release;
        e.button = MouseButtons[static_cast<std::size_t>(in.Take<int>(0, 4))];
        break;
    case OpKey:
        e.kind = WindowEvent::Kind::Key;
        e.key = Keys[static_cast<std::size_t>(in.Take<int>(0, Keys.size() - 1))];
        break;
    // The menu operations set only the place and take no further bytes.
    case OpMenuGame: e.place = WindowEvent::Place::MenuGame; break;
    default: e.place = WindowEvent::Place::MenuNewGame; break;
    }
    return e;
}

void WriteWindowEvent(ByteWriter& out, const WindowEvent& e)
{
    switch (e.kind) {
    case WindowEvent::Kind::Move:
        if (e.place != WindowEvent::Place::Window) {
            out.Put(e.place == WindowEvent::Place::MenuGame ? int(OpMenuGame) : int(OpMenuNewGame),
                    0, 6);
        } else {
            // A coordinate of exactly -1024 counts as far, though the near range could hold it; it
            // reads back the same either way.
            const bool near = std::max(std::abs(e.x), std::abs(e.y)) < NearReach;
            const int reach = near ? NearReach : FarReach;
            out.Put(int(OpMove), 0, 6);
            // Events hold window coordinates, so the window anchors suffice here and no board
            // position is needed.
            out.Put(near ? 2 : 3, 0, 3);
            // Beyond the far reach the position is clamped, not wrapped: 20000 is written as
            // 16383.
            out.Put(std::clamp(e.x, -reach, reach - 1), -reach, reach - 1);
            out.Put(std::clamp(e.y, -reach, reach - 1), -reach, reach - 1);
        }
        break;
    case WindowEvent::Kind::Press:
    case WindowEvent::Kind::DoubleClick:
        out.Put(e.kind == WindowEvent::Kind::Press ? int(OpPress) : int(OpDouble), 0, 6);
        // Button before box, with the reader's bounds, which decide how many bytes each value
        // takes.
        out.Put(IndexOf(MouseButtons, e.button), 0, 4);
        out.Put(static_cast<int>(e.box), 0, 2);
        break;
    case WindowEvent::Kind::Release:
        out.Put(int(OpRelease), 0, 6);
        out.Put(IndexOf(MouseButtons, e.button), 0, 4);
        break;
    case WindowEvent::Kind::Key:
        out.Put(int(OpKey), 0, 6);
        out.Put(IndexOf(Keys, e.key), 0, static_cast<int>(Keys.size()) - 1);
        break;
    }
}
