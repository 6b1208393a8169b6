// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Picture.h: expected board pictures worked out from the cell geometry alone, and exact
// comparisons of a surface with them.
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "CellLook.h"
#include "Colors.h"
#include "PixelSurface.h"

// Lets GoogleTest print a colour by its name.
void PrintTo(TColor color, std::ostream* out);

// Every pixel of `surface` against `expected(x, y)`; a failure names the first differences.
::testing::AssertionResult MatchesPicture(const PixelSurface& surface,
                                          const std::function<TColor(int x, int y)>& expected);

// A 10 × 10 board from the top-left corner; pixels past it must still be `outside`.
::testing::AssertionResult MatchesBoard(const PixelSurface& surface,
                                        const std::function<CellLook(int x, int y)>& lookOf,
                                        TColor outside = clWhite);

struct PixelXY {
    int x = 0;
    int y = 0;

    friend bool operator==(PixelXY, PixelXY) = default;
    friend auto operator<=>(PixelXY, PixelXY) = default;
};

// The pixels where two surfaces of the same size differ, row by row.
std::vector<PixelXY> ChangedPixels(const PixelSurface& before, const PixelSurface& after);

// Paints the whole surface one colour and leaves the brush and the pen as they were.
void Flood(PixelSurface& surface, TColor color);
