// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// BoardCanvasesView.cpp: the images' sizes as the rules set them, and the checks of each surface's
// first use and of each cell painted.
#include "BoardCanvasesView.h"

#include <utility>

#include "Board.h"
#include "Geometry.h"

BoardCanvasesView::BoardCanvasesView(FaultHandler onFault)
    : onFault_(std::move(onFault)), canvases_(Hooks())
{
}

BoardCanvases::Hooks BoardCanvasesView::Hooks()
{
    return {
        [this](Side side) {
            return side == Side::Player ? BoardCanvases::Extent{BoardPixels, BoardPixels} : image2_;
        },
        // The bitmap keeps the size it was made with, so a use before the image is 200 × 200
        // would leave the board cut short for the rest of the run.
        [this](Side side, const PixelSurface& made) {
            surfaces_[IndexOf(side)] = &made;
            if (made.width() != 200 || made.height() != 200) {
                Fault("surface used before its image is 200 x 200",
                      std::string(side == Side::Player ? "PlayerCanvas" : "ComputerCanvas") +
                          " at " + std::to_string(made.width()) + " x " +
                          std::to_string(made.height()));
            }
        },
        [this](Side, int x, int y) {
            if (!Board::InPlayingArea(x, y)) {
                Fault("painted outside the playing area",
                      "cell (" + std::to_string(x) + "," + std::to_string(y) + ")");
            }
        },
    };
}

void BoardCanvasesView::Fault(const std::string& rule, const std::string& detail) const
{
    if (onFault_) {
        onFault_(rule, detail);
    }
}

int BoardCanvasesView::Height(Control control) const
{
    if (control == Control::Image2) {
        return image2_.height;
    }
    const auto found = heights_.find(control);
    return found == heights_.end() ? -1 : found->second;
}

std::vector<std::string> BoardCanvasesView::TakeMessages()
{
    return std::exchange(messages_, {});
}

void BoardCanvasesView::SetHeight(Control control, int height)
{
    if (control == Control::Image2) {
        image2_.height = height;
    } else {
        heights_[control] = height;
    }
}

void BoardCanvasesView::SetWidth(Control control, int width)
{
    if (control == Control::Image2) {
        image2_.width = width;
    }
}

void BoardCanvasesView::SetCaption(Control, const std::string&) {}

void BoardCanvasesView::ShowMessage(const std::string& text)
{
    messages_.push_back(text);
}
