// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// PixelSurface.cpp: the raster rules of rectangles and lines, pixel for pixel.
#include "PixelSurface.h"

#include <cstdlib>

namespace {

std::uint32_t Pack(TColor c)
{
    return 0xFF000000u | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
}

TColor Unpack(std::uint32_t word)
{
    return TColor{static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 8),
                  static_cast<std::uint8_t>(word)};
}

int Sign(int v)
{
    return (v > 0) - (v < 0);
}

}  // namespace

PixelSurface::PixelSurface(int width, int height)
    : width_(width < 0 ? 0 : width),
      height_(height < 0 ? 0 : height),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Pack(clWhite))
{
}

TColor PixelSurface::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return clWhite;
    }
    return Unpack(pixels_[static_cast<std::size_t>(y * width_ + x)]);
}

void PixelSurface::Plot(int x, int y, TColor color)
{
    if (x >= 0 && y >= 0 && x < width_ && y < height_) {
        pixels_[static_cast<std::size_t>(y * width_ + x)] = Pack(color);
    }
}

void PixelSurface::Rectangle(int x1, int y1, int x2, int y2)
{
    for (int y = y1; y < y2; ++y) {
        for (int x = x1; x < x2; ++x) {
            const bool ring = x == x1 || x == x2 - 1 || y == y1 || y == y2 - 1;
            Plot(x, y, ring ? pen_ : brush_);
        }
    }
}

void PixelSurface::MoveTo(int x, int y)
{
    penX_ = x;
    penY_ = y;
}

// Bresenham from the current point; the end point is left unset and becomes the current point.
void PixelSurface::LineTo(int x, int y)
{
    const int dx = std::abs(x - penX_);
    const int dy = std::abs(y - penY_);
    const int sx = Sign(x - penX_);
    const int sy = Sign(y - penY_);
    int error = dx - dy;
    int px = penX_;
    int py = penY_;
    while (px != x || py != y) {
        Plot(px, py, pen_);
        const int twice = 2 * error;
        if (twice > -dy) {
            error -= dy;
            px += sx;
        }
        if (twice < dx) {
            error += dx;
            py += sy;
        }
    }
    MoveTo(x, y);
}

void PixelSurface::FillCell(int x, int y)
{
    Rectangle(20 * x - 20, 20 * y - 20, 20 * x, 20 * y);
}

void PixelSurface::DotCell(int x, int y)
{
    Rectangle(20 * x - 15, 20 * y - 15, 20 * x - 5, 20 * y - 5);
}

// The two diagonals differ by a pixel: the first stays off the ring, the second starts on it.
void PixelSurface::CrossCell(int x, int y)
{
    MoveTo(20 * x - 19, 20 * y - 19);
    LineTo(20 * x - 1, 20 * y - 1);
    MoveTo(20 * x - 1, 20 * y - 19);
    LineTo(20 * x - 19, 20 * y - 1);
}
