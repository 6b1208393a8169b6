// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// SurfaceProbe.h: what the tests see of a pixel surface beyond what the painting uses: its pixels
// and colours read back, and the raster operations that the cell primitives are made of.
#pragma once

#include "Colors.h"
#include "PixelSurface.h"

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
