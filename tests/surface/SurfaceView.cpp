// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// SurfaceView.cpp: first use, size and bounds checks of the surfaces the rules paint on.
#include "SurfaceView.h"

#include <gtest/gtest.h>

const PixelSurface* SurfaceView::Canvas(Surface surface) const
{
    const Image& image = surface == Surface::PlayerCanvas ? image1_ : image2_;
    return image.canvas ? &*image.canvas : nullptr;
}

int SurfaceView::Height(Control control) const
{
    if (control == Control::Image2) {
        return image2_.height;
    }
    const auto found = heights_.find(control);
    return found == heights_.end() ? -1 : found->second;
}

SurfaceView::Image& SurfaceView::ImageOf(Surface surface)
{
    return surface == Surface::PlayerCanvas ? image1_ : image2_;
}

// The bitmap keeps the size it was made with, so a use before the image is 200 × 200 would
// leave the board cut short for the rest of the run.
PixelSurface& SurfaceView::Use(Surface surface)
{
    Image& image = ImageOf(surface);
    if (!image.canvas) {
        if (image.width != 200 || image.height != 200) {
            ADD_FAILURE() << (surface == Surface::PlayerCanvas ? "PlayerCanvas" : "ComputerCanvas")
                          << " first used while its image is " << image.width << " x "
                          << image.height;
        }
        image.canvas.emplace(image.width, image.height);
    }
    return *image.canvas;
}

PixelSurface& SurfaceView::UseCell(Surface surface, int x, int y)
{
    if (x < 1 || x > 10 || y < 1 || y > 10) {
        ADD_FAILURE() << "a primitive painted cell (" << x << ", " << y << ") off the board";
    }
    return Use(surface);
}

void SurfaceView::SetBrushColor(Surface surface, TColor color)
{
    Use(surface).setBrushColor(color);
}

void SurfaceView::SetPenColor(Surface surface, TColor color)
{
    Use(surface).setPenColor(color);
}

void SurfaceView::FillCell(Surface surface, int x, int y)
{
    UseCell(surface, x, y).FillCell(x, y);
}

void SurfaceView::DotCell(Surface surface, int x, int y)
{
    UseCell(surface, x, y).DotCell(x, y);
}

void SurfaceView::CrossCell(Surface surface, int x, int y)
{
    UseCell(surface, x, y).CrossCell(x, y);
}

void SurfaceView::SetHeight(Control control, int height)
{
    if (control == Control::Image2) {
        image2_.height = height;
    } else {
        heights_[control] = height;
    }
}

void SurfaceView::SetWidth(Control control, int width)
{
    if (control == Control::Image2) {
        image2_.width = width;
    }
}

void SurfaceView::SetCaption(Control, const std::string&) {}

void SurfaceView::ShowMessage(const std::string& text)
{
    messages_.push_back(text);
}
