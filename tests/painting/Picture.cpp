// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Picture.cpp: the expected-picture helpers shared by the surface and the board tests.
#include "Picture.h"

#include "ColorName.h"
#include "SurfaceProbe.h"

#include <sstream>
#include <string>

// Compares painted surfaces with expected pixels and hands the outcome to GoogleTest. MatchesBoard
// turns a look per cell into a colour per pixel and leaves the scan and the report to
// MatchesPicture. Pixels and current colours are read through SurfaceProbe, and only Flood paints.
void PrintTo(TColor color, std::ostream* out)
{
    *out << ColorName(color);
}

::testing::AssertionResult MatchesPicture(const PixelSurface& surface,
                                          const std::function<TColor(int x, int y)>& expected)
{
    // Caps the details, not the count: a wholly wrong 200 x 200 picture lists six pixels and
    // reports 40000.
    constexpr int shown = 6;
    int wrong = 0;
    std::ostringstream report;
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) {
            const TColor want = expected(x, y);
            const TColor got = SurfaceProbe::Pixel(surface, x, y);
            if (want == got) {
                continue;
            }
            if (wrong < shown) {
                // Cells are 20 pixels wide and count from 1, so pixel (45, 20) is cell (3, 2) at
                // u,v (5, 0).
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
        // Keeps lookOf within cells 1 to 10: pixel 199 falls in cell 10, pixel 200 would give 11.
        if (x >= 200 || y >= 200) {
            return outside;
        }
        return ExpectedCellPixel(lookOf(x / 20 + 1, y / 20 + 1), x % 20, y % 20);
    });
}

std::vector<PixelXY> ChangedPixels(const PixelSurface& before, const PixelSurface& after)
{
    std::vector<PixelXY> changed;
    // Row order differs from PixelXY's own, which compares x first: here (5, 0) comes before (1,
    // 1).
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            if (SurfaceProbe::Pixel(before, x, y) != SurfaceProbe::Pixel(after, x, y)) {
                changed.push_back({x, y});
            }
        }
    }
    return changed;
}

void Flood(PixelSurface& surface, TColor color)
{
    // Read before both colours are overwritten, so the last two calls can put them back.
    const TColor brush = SurfaceProbe::Brush(surface);
    const TColor pen = SurfaceProbe::Pen(surface);
    surface.setBrushColor(color);
    surface.setPenColor(color);
    SurfaceProbe::Rectangle(surface, 0, 0, surface.width(), surface.height());
    surface.setBrushColor(brush);
    surface.setPenColor(pen);
}
