// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// SurfaceView.h: the rules' view over two pixel surfaces, each made at its first use with its
// image's size at that moment, as the main window makes them; controls and messages recorded.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "GameView.h"
#include "PixelSurface.h"

class SurfaceView final : public GameView {
public:
    // Null until the rules first use that surface.
    const PixelSurface* Canvas(Surface surface) const;
    int Height(Control control) const;
    const std::vector<std::string>& Messages() const { return messages_; }

    void SetBrushColor(Surface surface, TColor color) override;
    void SetPenColor(Surface surface, TColor color) override;
    void FillCell(Surface surface, int x, int y) override;
    void DotCell(Surface surface, int x, int y) override;
    void CrossCell(Surface surface, int x, int y) override;
    void SetHeight(Control control, int height) override;
    void SetWidth(Control control, int width) override;
    void SetCaption(Control control, const std::string& caption) override;
    void ShowMessage(const std::string& text) override;

private:
    struct Image {
        int width = 0;
        int height = 0;
        std::optional<PixelSurface> canvas;
    };

    Image& ImageOf(Surface surface);
    PixelSurface& Use(Surface surface);
    PixelSurface& UseCell(Surface surface, int x, int y);

    Image image1_{200, 200, {}};
    Image image2_{0, 0, {}};  // no area until the player's fleet is complete
    std::map<Control, int> heights_;
    std::vector<std::string> messages_;
};
