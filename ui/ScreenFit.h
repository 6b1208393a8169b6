// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// ScreenFit.h: where a window goes so that it can be played: its own place where that fits the
// screen.
#pragma once

#include <QPoint>
#include <QRect>

// The top-left corner for a window frame so that the frame lies whole on the available area:
// the frame's own corner where it fits, else moved just enough along each axis. A frame larger
// than the area keeps its top-left corner (title bar and menu) on the area.
QPoint FitOnScreen(const QRect& frame, const QRect& available);
