// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// PixelSurface.cpp: the raster rules of rectangles and lines, drawn a row at a time.
#include "PixelSurface.h"

#include <algorithm>
#include <cstdlib>

#include "Geometry.h"

namespace {

// A dot leaves this many pixels of the cell free on every side.
constexpr int DotMargin = 5;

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

int CellsOver(int pixels)
{
    return (pixels + CellSize - 1) / CellSize;
}

}  // namespace

PixelSurface::PixelSurface(int width, int height)
    : width_(width < 0 ? 0 : width), height_(height < 0 ? 0 : height),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Pack(clWhite)),
      columns_(CellsOver(width_)), rows_(CellsOver(height_)),
      last_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_))
{
}

TColor PixelSurface::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return clWhite;
    }
    return Unpack(pixels_[static_cast<std::size_t>(y * width_ + x)]);
}

void PixelSurface::Rectangle(int x1, int y1, int x2, int y2)
{
    Forget();
    DrawRectangle(x1, y1, x2, y2);
}

void PixelSurface::MoveTo(int x, int y)
{
    penX_ = x;
    penY_ = y;
}

void PixelSurface::LineTo(int x, int y)
{
    Forget();
    DrawLine(x, y);
}

bool PixelSurface::FillCell(int x, int y)
{
    if (IsRepeat(x, y, {Primitive::Fill, Pack(brush_), Pack(pen_)})) {
        return false;
    }
    DrawRectangle(CellOrigin(x), CellOrigin(y), CellOrigin(x) + CellSize, CellOrigin(y) + CellSize);
    return true;
}

bool PixelSurface::DotCell(int x, int y)
{
    if (IsRepeat(x, y, {Primitive::Dot, Pack(brush_), Pack(pen_)})) {
        return false;
    }
    DrawRectangle(CellOrigin(x) + DotMargin, CellOrigin(y) + DotMargin,
                  CellOrigin(x) + CellSize - DotMargin, CellOrigin(y) + CellSize - DotMargin);
    return true;
}

// The two diagonals differ by a pixel: the first stays off the ring, the second starts on it.
// Skipped or drawn, the cross leaves the current point where its second line ends.
bool PixelSurface::CrossCell(int x, int y)
{
    const int left = CellOrigin(x);
    const int top = CellOrigin(y);
    const int right = left + CellSize - 1;
    const int bottom = top + CellSize - 1;
    if (IsRepeat(x, y, {Primitive::Cross, 0, Pack(pen_)})) {
        MoveTo(left + 1, bottom);
        return false;
    }
    MoveTo(left + 1, top + 1);
    DrawLine(right, bottom);
    MoveTo(right, top + 1);
    DrawLine(left + 1, bottom);
    return true;
}

// Each primitive sets the same pixels of its own cell to colours that depend on nothing but
// the brush and the pen, so drawing it twice in a row leaves what drawing it once left.
bool PixelSurface::IsRepeat(int x, int y, Primitive primitive)
{
    if (x < 1 || y < 1 || x > columns_ || y > rows_) {
        return false;
    }
    Primitive& last = last_[static_cast<std::size_t>((y - 1) * columns_ + (x - 1))];
    if (last == primitive) {
        return true;
    }
    last = primitive;
    return false;
}

// A rectangle or a line drawn directly may cross any cell.
void PixelSurface::Forget()
{
    std::fill(last_.begin(), last_.end(), Primitive{});
}

void PixelSurface::DrawRectangle(int x1, int y1, int x2, int y2)
{
    if (x1 >= x2 || y1 >= y2) {
        return;
    }
    const std::uint32_t pen = Pack(pen_);
    const std::uint32_t brush = Pack(brush_);
    FillRow(y1, x1, x2, pen);
    for (int y = std::max(y1 + 1, 0); y < std::min(y2 - 1, height_); ++y) {
        Plot(x1, y, pen);
        FillRow(y, x1 + 1, x2 - 1, brush);
        Plot(x2 - 1, y, pen);
    }
    if (y2 - 1 > y1) {
        FillRow(y2 - 1, x1, x2, pen);
    }
}

// Bresenham from the current point; the end point is left unset and becomes the current point.
void PixelSurface::DrawLine(int x, int y)
{
    const std::uint32_t pen = Pack(pen_);
    const int dx = std::abs(x - penX_);
    const int dy = std::abs(y - penY_);
    const int sx = Sign(x - penX_);
    const int sy = Sign(y - penY_);
    int error = dx - dy;
    int px = penX_;
    int py = penY_;
    while (px != x || py != y) {
        Plot(px, py, pen);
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

// Columns x1 … x2 − 1 of row y, as far as they lie on the surface.
void PixelSurface::FillRow(int y, int x1, int x2, std::uint32_t word)
{
    if (y < 0 || y >= height_) {
        return;
    }
    x1 = std::max(x1, 0);
    x2 = std::min(x2, width_);
    if (x1 < x2) {
        const auto row = pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_;
        std::fill(row + x1, row + x2, word);
    }
}

void PixelSurface::Plot(int x, int y, std::uint32_t word)
{
    if (x >= 0 && y >= 0 && x < width_ && y < height_) {
        pixels_[static_cast<std::size_t>(y * width_ + x)] = word;
    }
}
