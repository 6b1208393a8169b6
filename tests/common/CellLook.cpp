// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// CellLook.cpp: the rings, the dot and the two diagonals of a 20-pixel cell.
#include "CellLook.h"

namespace {

bool OnRing(int u, int v, int low, int high)
{
    return u == low || u == high || v == low || v == high;
}

}  // namespace

TColor ExpectedCellPixel(const CellLook& look, int u, int v)
{
    TColor color = OnRing(u, v, 0, 19) ? look.ring : look.fill;
    if (look.dot && u >= 5 && u <= 14 && v >= 5 && v <= 14) {
        color = OnRing(u, v, 5, 14) ? clBlack : *look.dot;
    }
    // The falling diagonal runs (1, 1) … (18, 18); the rising one (19, 1) … (2, 18), so the
    // second starts on the ring.
    const bool falling = u == v && u >= 1 && u <= 18;
    const bool rising = u + v == 20 && v >= 1 && v <= 18;
    if (look.cross && (falling || rising)) {
        color = *look.cross;
    }
    return color;
}
