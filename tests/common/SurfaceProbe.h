// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// SurfaceProbe.h: what the tests see of a pixel surface beyond what the painting uses: its pixels
// and colours read back, and the raster operations that the cell primitives are made of.
#pragma once

#include <cstdint>

#include "Colors.h"
#include "PixelSurface.h"

// A colour as a word of the surface's bits() and as Qt's QRgb of a shown pixel: 0xFFRRGGBB,
// written here apart from the surface's own packing, so that the tests check that packing.
constexpr std::uint32_t PixelWord(TColor c)
{
    return 0xFF000000u | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
}

class SurfaceProbe {
public:
    // clWhite off the surface.
    static TColor Pixel(const PixelSurface& surface, int x, int y) { return surface.pixel(x, y); }
    static TColor Brush(const PixelSurface& surface) { return surface.brushColor(); }
    static TColor Pen(const PixelSurface& surface) { return surface.penColor(); }

    static void Rectangle(PixelSurface& surface, int x1, int y1, int x2, int y2)
    {
        surface.Rectangle(x1, y1, x2, y2);
    }
    static void MoveTo(PixelSurface& surface, int x, int y) { surface.MoveTo(x, y); }
    static void LineTo(PixelSurface& surface, int x, int y) { surface.LineTo(x, y); }
};
