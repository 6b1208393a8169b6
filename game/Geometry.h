// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Geometry.h: the boards' pixel geometry, one pair of sizes shared by the rules, the surface and
// the window, so that a cell on screen and a cell of the rules cannot drift apart.
#pragma once

#include "Board.h"

inline constexpr int CellSize = 20;                       // pixels a side of a cell
inline constexpr int BoardPixels = BoardSize * CellSize;  // pixels a side of a board image

// The first pixel column (or row) of cell `cell`, counted from 1.
constexpr int CellOrigin(int cell)
{
    return CellSize * (cell - 1);
}

// The pixel position (X, Y) on a board image lies in cell X / 20 + 1, Y / 20 + 1; C++ division
// truncates toward zero, so −19 … −1 still maps to the first column or row.
constexpr int CellOfPixel(int pixel)
{
    return pixel / CellSize + 1;
}

// Positions off the 200 × 200 image arrive only while a held left button drags outside it.
// They name no cell, not even the band −19 … −1 that the division maps to the first one.
constexpr bool OnBoardImage(int X, int Y)
{
    return X >= 0 && Y >= 0 && X < BoardPixels && Y < BoardPixels;
}
