// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// ScreenFit.cpp: one axis at a time, the far edge pulled in first, the near edge kept last.
#include "ScreenFit.h"

#include <algorithm>

namespace {

int FitAxis(int start, int length, int areaStart, int areaLength)
{
    return std::max(std::min(start, areaStart + areaLength - length), areaStart);
}

}  // namespace

QPoint FitOnScreen(const QRect& frame, const QRect& available)
{
    return {FitAxis(frame.x(), frame.width(), available.x(), available.width()),
            FitAxis(frame.y(), frame.height(), available.y(), available.height())};
}
