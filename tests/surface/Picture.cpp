// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Picture.cpp: the expected-picture helpers shared by the surface and the board tests.
#include "Picture.h"

#include "ColorName.h"

#include <sstream>
#include <string>

namespace {

// Works out, pixel by pixel, what a board of 20-pixel cells should look like and compares real
// surfaces with it. MatchesBoard maps each pixel to a cell and an offset, ExpectedCellPixel gives
// the colour there, and MatchesPicture does the comparing and reporting. The expectation never
// calls the surface's drawing methods, so a drawing error cannot hide in both sides.
bool OnRing(int u, int v, int low, int high)
{
    return u == low || u == high || v == low || v == high;
}

}  // namespace

void PrintTo(TColor color, std::ostream* out)
{
    *out << ColorName(color);
}

TColor ExpectedCellPixel(const CellLook& look, int u, int v)
{
    // Layers go from bottom to top, each overwriting the last: fill or ring, dot, cross.
    TColor color = OnRing(u, v, 0, 19) ? look.ring : look.fill;
    // The dot is a 10 x 10 square: its black outline lies on 5 and 14, its brush colour fills 6 to
    // 13.
    if (look.dot && u >= 5 && u <= 14 && v >= 5 && v <= 14) {
        color = OnRing(u, v, 5, 14) ? clBlack : *look.dot;
    }
    // The falling diagonal runs (1, 1) … (18, 18); the rising one (19, 1) … (2, 18).
    const bool falling = u == v && u >= 1 && u <= 18;
    // At v = 1 this gives u = 19, so the cross covers one pixel of the ring; the falling diagonal
    // never touches it.
    const bool rising = u + v == 20 && v >= 1 && v <= 18;
    if (look.cross && (falling || rising)) {
        color = *look.cross;
    }
    return color;
}

::testing::AssertionResult MatchesPicture(const PixelSurface& surface,
                                          const std::function<TColor(int x, int y)>& expected)
{
    constexpr int shown = 6;
    int wrong = 0;
    std::ostringstream report;
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) {
            const TColor want = expected(x, y);
            const TColor got = surface.pixel(x, y);
            if (want == got) {
                continue;
            }
            // Only the first six differences are described, but all are counted, so a wholly wrong
            // picture still gives a short report.
            if (wrong < shown) {
                report << "\n  pixel (" << x << ", " << y << ") = cell (" << x / 20 + 1 << ", "
                       << y / 20 + 1 << ") u,v (" << x % 20 << ", " << y % 20 << "): expected "
                       << ColorName(want) << ", got " << ColorName(got);
            }
            ++wrong;
        }
    }
    if (wrong == 0) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << wrong << " pixel(s) differ:" << report.str();
}

::testing::AssertionResult MatchesBoard(const PixelSurface& surface,
                                        const std::function<CellLook(int x, int y)>& lookOf,
                                        TColor outside)
{
    return MatchesPicture(surface, [&](int x, int y) {
        if (x >= 200 || y >= 200) {
            return outside;
        }
        // Pixel (45, 199) is cell (3, 10) at offset (5, 19).
        return ExpectedCellPixel(lookOf(x / 20 + 1, y / 20 + 1), x % 20, y % 20);
    });
}

std::vector<Pixel> ChangedPixels(const PixelSurface& before, const PixelSurface& after)
{
    std::vector<Pixel> changed;
    for (int y = 0; y < after.height(); ++y) {
        // The bounds come from `after` alone, so both surfaces must have the same size.
        for (int x = 0; x < after.width(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y)) {
                changed.push_back({x, y});
            }
        }
    }
    return changed;
}

void Flood(PixelSurface& surface, TColor color)
{
    const TColor brush = surface.brushColor();
    const TColor pen = surface.penColor();
    surface.setBrushColor(color);
    // Rectangle draws its outline with the pen, so without this the border would keep the old pen
    // colour.
    surface.setPenColor(color);
    surface.Rectangle(0, 0, surface.width(), surface.height());
    surface.setBrushColor(brush);
    surface.setPenColor(pen);
}
