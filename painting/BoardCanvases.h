// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// BoardCanvases.h: the painting half of the rules' view, PlayerCanvas and ComputerCanvas as pixel
// surfaces; toolkit-free, so that the window, the tests, the random play and the benchmarks all
// paint through this one class.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include "GameView.h"
#include "PixelSurface.h"

class BoardCanvases final : public CanvasView {
public:
    struct Extent {
        int width = 0;
        int height = 0;
    };

    // What the painting needs of the images that show it; only `imageSize` must be given.
    struct Hooks {
        // The surface's image as it is now: asked once, when the surface is first used.
        std::function<Extent(Surface)> imageSize;
        // A surface has just come into being; it lives as long as this object.
        std::function<void(Surface, const PixelSurface&)> made;
        // Cell (x, y) of the surface may have changed and wants showing again. A primitive that
        // repeats itself changes no pixel and is not reported; one off the surface's cells always
        // is, so that a checker sees every stray paint.
        std::function<void(Surface, int x, int y)> changed;
    };

    explicit BoardCanvases(Hooks hooks);

    // The surface, or null before the rules first used it; asking makes nothing.
    const PixelSurface* Find(Surface surface) const;

    // A surface is made at its first use, colours included, with its image's size then, and
    // keeps that size whatever the image does later.
    void SetBrushColor(Surface surface, TColor color) override;
    void SetPenColor(Surface surface, TColor color) override;
    void FillCell(Surface surface, int x, int y) override;
    void DotCell(Surface surface, int x, int y) override;
    void CrossCell(Surface surface, int x, int y) override;

private:
    PixelSurface& Use(Surface surface);
    void Drew(Surface surface, int x, int y, bool changed);

    Hooks hooks_;
    std::array<std::optional<PixelSurface>, 2> surfaces_;
};
