// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// BoardCanvasesView.h: the rules' whole view without a window: the game's own painting class over
// two pixel surfaces, and the controls and the messages recorded. What the window could not show
// right (a surface made before its image is 200 × 200, a primitive off the board) is a fault.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "BoardCanvases.h"
#include "GameView.h"
#include "PixelSurface.h"

class BoardCanvasesView final : public ControlView {
public:
    // The same short rule for every instance of one fault, and where it happened.
    using FaultHandler = std::function<void(const std::string& rule, const std::string& detail)>;

    // Faults go nowhere without a handler.
    explicit BoardCanvasesView(FaultHandler onFault = {});

    // The painting half, to hand to the rules with this view.
    BoardCanvases& Canvases() { return canvases_; }
    // The board's surface, null until the rules first use it.
    const PixelSurface* Surface(Side side) const { return surfaces_[IndexOf(side)]; }

    // -1 for a control the rules never sized; Image2 starts without area.
    int Height(Control control) const;
    const std::vector<std::string>& Messages() const { return messages_; }
    // The messages since the last call.
    std::vector<std::string> TakeMessages();

    void SetHeight(Control control, int height) override;
    void SetWidth(Control control, int width) override;
    void SetCaption(Control control, const std::string& caption) override;
    void ShowMessage(const std::string& text) override;

private:
    BoardCanvases::Hooks Hooks();
    void Fault(const std::string& rule, const std::string& detail) const;

    FaultHandler onFault_;
    BoardCanvases::Extent image2_;  // Image1 is always 200 × 200
    std::map<Control, int> heights_;
    std::vector<std::string> messages_;
    std::array<const PixelSurface*, 2> surfaces_{};  // as the painting made them, by IndexOf
    BoardCanvases canvases_;                         // last: its hooks read the members above
};
