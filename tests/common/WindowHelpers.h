// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// WindowHelpers.h: the small helpers of the tests and benchmarks that drive a window through Qt,
// in Qt's types: a cell's centre.
#pragma once

#include <QPoint>

#include "TestHelpers.h"

// The pixel at the middle of cell (x, y), in its board image's own pixels.
inline QPoint CellCentre(int x, int y)
{
    return {CellMiddle(x), CellMiddle(y)};
}
