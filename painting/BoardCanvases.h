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
        // The board's image as it is now: asked once, when its surface is first used.
        std::function<Extent(Side)> imageSize;
        // A board's surface has just come into being; it lives as long as this object.
        std::function<void(Side, const PixelSurface&)> made;
        // Cell (x, y) of the board may have changed and wants showing again. A primitive that
        // repeats itself changes no pixel and is not reported; one off the surface's cells always
        // is, so that a checker sees every stray paint.
        std::function<void(Side, int x, int y)> changed;
    };

    explicit BoardCanvases(Hooks hooks);

    // A board's surface is made at its first use, colours included, with its image's size then,
    // and keeps that size whatever the image does later.
    void SetBrushColor(Side side, TColor color) override;
    void SetPenColor(Side side, TColor color) override;
    void FillCell(Side side, int x, int y) override;
    void DotCell(Side side, int x, int y) override;
    void CrossCell(Side side, int x, int y) override;

private:
    PixelSurface& Use(Side side);
    void Drew(Side side, int x, int y, bool changed);

    Hooks hooks_;
    std::array<std::optional<PixelSurface>, 2> surfaces_;  // by IndexOf
};
