// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// BoardCanvases.cpp: the first use of a surface, and the report of each cell a primitive drew on.
#include "BoardCanvases.h"

#include <utility>

BoardCanvases::BoardCanvases(Hooks hooks) : hooks_(std::move(hooks)) {}

// A use before the image has its size would fix the surface at the wrong size for the whole run.
PixelSurface& BoardCanvases::Use(Side side)
{
    std::optional<PixelSurface>& surface = surfaces_[IndexOf(side)];
    if (!surface) {
        const Extent size = hooks_.imageSize(side);
        surface.emplace(size.width, size.height);
        if (hooks_.made) {
            hooks_.made(side, *surface);
        }
    }
    return *surface;
}

void BoardCanvases::Drew(Side side, int x, int y, bool changed)
{
    if (changed && hooks_.changed) {
        hooks_.changed(side, x, y);
    }
}

void BoardCanvases::SetBrushColor(Side side, TColor color)
{
    Use(side).setBrushColor(color);
}

void BoardCanvases::SetPenColor(Side side, TColor color)
{
    Use(side).setPenColor(color);
}

void BoardCanvases::FillCell(Side side, int x, int y)
{
    Drew(side, x, y, Use(side).FillCell(x, y));
}

void BoardCanvases::DotCell(Side side, int x, int y)
{
    Drew(side, x, y, Use(side).DotCell(x, y));
}

void BoardCanvases::CrossCell(Side side, int x, int y)
{
    Drew(side, x, y, Use(side).CrossCell(x, y));
}
