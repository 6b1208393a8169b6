// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// PixelSurface.h: a bitmap with a brush and a pen that draws by the board's raster rules, no
// toolkit.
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
    // Rows of 0xFFRRGGBB words, top row first: ready to be shown without a copy.
    const std::uint32_t* bits() const { return pixels_.data(); }

    void setBrushColor(TColor color) { brush_ = color; }
    void setPenColor(TColor color) { pen_ = color; }

    // The cell primitives of a 20-pixel grid; x and y count cells from 1. Each tells whether it
    // drew: a repeat of the cell's last primitive in the same colours would change no pixel, so
    // it is skipped, and nothing of the cell needs showing again.
    bool FillCell(int x, int y);
    bool DotCell(int x, int y);
    bool CrossCell(int x, int y);

private:
    // The pixels and the colours read back, and the raster operations that the cell primitives
    // are made of: the painting needs none of them, the tests all, through their SurfaceProbe.
    friend class SurfaceProbe;

    TColor pixel(int x, int y) const;  // clWhite off the surface
    TColor brushColor() const { return brush_; }
    TColor penColor() const { return pen_; }

    // Covers columns x1 … x2 − 1 and rows y1 … y2 − 1: a one-pixel ring in the pen, the inside
    // in the brush.
    void Rectangle(int x1, int y1, int x2, int y2);
    void MoveTo(int x, int y);
    // Draws in the pen from the current point up to, but not including, (x, y).
    void LineTo(int x, int y);

    // What last drew on a cell, with the packed colours it drew in; None once anything else may
    // have drawn there.
    struct Primitive {
        enum Kind : std::uint8_t { None, Fill, Dot, Cross } kind = None;
        std::uint32_t brush = 0;
        std::uint32_t pen = 0;

        friend bool operator==(const Primitive&, const Primitive&) = default;
    };

    bool IsRepeat(int x, int y, Primitive primitive);
    void Forget();

    void DrawRectangle(int x1, int y1, int x2, int y2);
    void DrawLine(int x, int y);
    void FillRow(int y, int x1, int x2, std::uint32_t word);
    void Plot(int x, int y, std::uint32_t word);

    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
    int columns_;  // cells across and down, counting cells cut by the edge
    int rows_;
    std::vector<Primitive> last_;
    TColor brush_ = clWhite;
    TColor pen_ = clBlack;
    int penX_ = 0;
    int penY_ = 0;
};
