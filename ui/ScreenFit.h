// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// ScreenFit.h: where a window goes so that it can be played: its own place where that fits the
// screen, and the one screen of several that it is fitted onto.
#pragma once

#include <vector>

#include <QPoint>
#include <QRect>

// The top-left corner for a window frame so that the frame lies whole on the available area:
// the frame's own corner where it fits, else moved just enough along each axis. A frame larger
// than the area keeps its top-left corner (title bar and menu) on the area.
QPoint FitOnScreen(const QRect& frame, const QRect& available);

// Where a frame goes among the screens' available areas, and on which of them.
struct ScreenPlace {
    QPoint corner;       // the frame's new top-left corner
    int screen = -1;     // the index of the area it is fitted onto, -1 when there is none
    bool whole = false;  // whether that area holds the whole frame
};

// The frame is fitted (FitOnScreen) onto one area, never across two: the first of the area
// `under` (the screen under the window), the `primary` one, then the others in their order,
// that is large enough to hold it. Where none is, onto `under`, else `primary`, else the first,
// with its top-left corner kept there. Indices outside `areas` stand for no screen.
ScreenPlace PlaceOnScreens(const QRect& frame, const std::vector<QRect>& areas, int under,
                           int primary);
