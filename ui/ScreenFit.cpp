// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// ScreenFit.cpp: one axis at a time, the far edge pulled in first, the near edge kept last; the
// screen chosen before the axes.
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

ScreenPlace PlaceOnScreens(const QRect& frame, const std::vector<QRect>& areas, int under,
                           int primary)
{
    const int count = static_cast<int>(areas.size());
    std::vector<int> order;
    for (const int index : {under, primary}) {
        if (index >= 0 && index < count) {
            order.push_back(index);
        }
    }
    for (int index = 0; index < count; ++index) {
        order.push_back(index);
    }
    if (order.empty()) {
        return {frame.topLeft(), -1, false};
    }
    const auto holds = [&](int index) {
        return areas[index].width() >= frame.width() && areas[index].height() >= frame.height();
    };
    const auto found = std::find_if(order.begin(), order.end(), holds);
    const int chosen = found != order.end() ? *found : order.front();
    return {FitOnScreen(frame, areas[chosen]), chosen, found != order.end()};
}
