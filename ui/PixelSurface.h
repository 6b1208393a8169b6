// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// PixelSurface.h: a bitmap with a brush and a pen that draws by the board's raster rules, no toolkit.
#pragma once

#include <cstdint>
#include <vector>

#include "Colors.h"

class PixelSurface {
public:
    // A fresh surface: white pixels, brush clWhite, pen clBlack.
    PixelSurface(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    TColor pixel(int x, int y) const;
    // Rows of 0xFFRRGGBB words, top row first: ready to be shown without a copy.
    const std::uint32_t* bits() const { return pixels_.data(); }

    TColor brushColor() const { return brush_; }
    TColor penColor() const { return pen_; }
    void setBrushColor(TColor color) { brush_ = color; }
    void setPenColor(TColor color) { pen_ = color; }

    // Covers columns x1 … x2 − 1 and rows y1 … y2 − 1: a one-pixel ring in the pen, the inside
    // in the brush.
    void Rectangle(int x1, int y1, int x2, int y2);
    void MoveTo(int x, int y);
    // Draws in the pen from the current point up to, but not including, (x, y).
    void LineTo(int x, int y);

    // The cell primitives of a 20-pixel grid; x and y count cells from 1.
    void FillCell(int x, int y);
    void DotCell(int x, int y);
    void CrossCell(int x, int y);

private:
    void Plot(int x, int y, TColor color);

    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
    TColor brush_ = clWhite;
    TColor pen_ = clBlack;
    int penX_ = 0;
    int penY_ = 0;
};
