// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// GameView.h: everything the rules may do to the screen, in two halves: the painting, done by one
// class over two pixel surfaces, and the controls and the message box, which the window owns.
#pragma once

#include <array>
#include <string>

#include "Colors.h"
#include "Side.h"

// The controls whose size or caption the rules change.
enum class Control {
    Label12,  // the prompt on the computer's side
    Label13,  // the computer's column letters
    Label14,
    Label15,
    Label16,
    Label17,
    Label18,
    Label19,
    Label20,
    Label21,
    Label22,
    Label23,  // the computer's row numbers "1" … "10"
    Label26,  // the caption "Компьютер"
    Image2,   // the computer's board
};

// The computer's letters, row numbers and caption, in the order they are shown and hidden.
inline constexpr std::array<Control, 12> ComputerSideLabels{
    Control::Label13, Control::Label14, Control::Label15, Control::Label16,
    Control::Label17, Control::Label18, Control::Label19, Control::Label20,
    Control::Label21, Control::Label22, Control::Label23, Control::Label26,
};

// The rules' names of the two drawing surfaces: each board is painted on its own canvas.
inline constexpr Side PlayerCanvas = Side::Player;
inline constexpr Side ComputerCanvas = Side::Computer;

// The painting half: the drawing surfaces PlayerCanvas and ComputerCanvas.
class CanvasView {
public:
    virtual ~CanvasView() = default;

    // A colour stays set on its board's canvas until the next call, across handlers and games.
    virtual void SetBrushColor(Side side, TColor color) = 0;
    virtual void SetPenColor(Side side, TColor color) = 0;

    // Cell primitives with the colours in effect; x and y are always 1..10.
    virtual void FillCell(Side side, int x, int y) = 0;
    virtual void DotCell(Side side, int x, int y) = 0;
    virtual void CrossCell(Side side, int x, int y) = 0;
};

// The other half: the controls whose size or caption the rules change, and the message box.
class ControlView {
public:
    virtual ~ControlView() = default;

    // Height 0 hides a control and takes its mouse input away.
    virtual void SetHeight(Control control, int height) = 0;
    virtual void SetWidth(Control control, int width) = 0;
    virtual void SetCaption(Control control, const std::string& caption) = 0;

    // Modal: returns when the player has closed the box. A '\r' starts a new line.
    virtual void ShowMessage(const std::string& text) = 0;
};

// Both halves in one, for a fake that records all the rules do.
class GameView : public CanvasView, public ControlView {};
