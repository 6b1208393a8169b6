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

#include "Colors.h"
#include "PixelSurface.h"

// Lets GoogleTest print a colour by its name.
void PrintTo(TColor color, std::ostream* out);

// What one cell of a board should show: a fill inside its ring, then perhaps a dot, then
// perhaps a cross over all of that.
struct CellLook {
    TColor fill = clWhite;
    TColor ring = clBlack;
    std::optional<TColor> dot;    // the brush of a dot with a black ring
    std::optional<TColor> cross;  // the pen of a cross
};

inline constexpr CellLook GridCell(TColor fill) { return CellLook{fill, clBlack, {}, {}}; }

// The pixel (u, v) of a cell that looks like `look`, both 0..19 from its top-left pixel.
TColor ExpectedCellPixel(const CellLook& look, int u, int v);

// Every pixel of `surface` against `expected(x, y)`; a failure names the first differences.
::testing::AssertionResult MatchesPicture(const PixelSurface& surface,
                                          const std::function<TColor(int x, int y)>& expected);

// A 10 × 10 board from the top-left corner; pixels past it must still be `outside`.
::testing::AssertionResult MatchesBoard(const PixelSurface& surface,
                                        const std::function<CellLook(int x, int y)>& lookOf,
                                        TColor outside = clWhite);

struct Pixel {
    int x = 0;
    int y = 0;

    friend bool operator==(Pixel, Pixel) = default;
    friend auto operator<=>(Pixel, Pixel) = default;
};

// The pixels where two surfaces of the same size differ, row by row.
std::vector<Pixel> ChangedPixels(const PixelSurface& before, const PixelSurface& after);

// Paints the whole surface one colour and leaves the brush and the pen as they were.
void Flood(PixelSurface& surface, TColor color);
