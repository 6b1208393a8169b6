// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// BoardCanvases.cpp: the first use of a surface, and the report of each cell a primitive drew on.
#include "BoardCanvases.h"

#include <cstddef>
#include <utility>

namespace {

std::size_t Slot(Surface surface)
{
    return surface == Surface::PlayerCanvas ? 0 : 1;
}

}  // namespace

BoardCanvases::BoardCanvases(Hooks hooks) : hooks_(std::move(hooks)) {}

const PixelSurface* BoardCanvases::Find(Surface surface) const
{
    const std::optional<PixelSurface>& canvas = surfaces_[Slot(surface)];
    return canvas ? &*canvas : nullptr;
}

// A use before the image has its size would fix the surface at the wrong size for the whole run.
PixelSurface& BoardCanvases::Use(Surface surface)
{
    std::optional<PixelSurface>& canvas = surfaces_[Slot(surface)];
    if (!canvas) {
        const Extent size = hooks_.imageSize(surface);
        canvas.emplace(size.width, size.height);
        if (hooks_.made) {
            hooks_.made(surface, *canvas);
        }
    }
    return *canvas;
}

void BoardCanvases::Drew(Surface surface, int x, int y, bool changed)
{
    if (changed && hooks_.changed) {
        hooks_.changed(surface, x, y);
    }
}

void BoardCanvases::SetBrushColor(Surface surface, TColor color)
{
    Use(surface).setBrushColor(color);
}

void BoardCanvases::SetPenColor(Surface surface, TColor color)
{
    Use(surface).setPenColor(color);
}

void BoardCanvases::FillCell(Surface surface, int x, int y)
{
    Drew(surface, x, y, Use(surface).FillCell(x, y));
}

void BoardCanvases::DotCell(Surface surface, int x, int y)
{
    Drew(surface, x, y, Use(surface).DotCell(x, y));
}

void BoardCanvases::CrossCell(Surface surface, int x, int y)
{
    Drew(surface, x, y, Use(surface).CrossCell(x, y));
}
