// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// RecordingView.h: a fake window that logs every call of the rules as a readable line and keeps
// what the boards show.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Board.h"
#include "ColorName.h"
#include "Colors.h"
#include "GameView.h"
#include "TestHelpers.h"

inline std::string SideName(Side side)
{
    return side == Side::Player ? "Player" : "Computer";
}

inline std::string ControlName(Control control)
{
    switch (control) {
    case Control::Label12: return "Label12";
    case Control::Label13: return "Label13";
    case Control::Label14: return "Label14";
    case Control::Label15: return "Label15";
    case Control::Label16: return "Label16";
    case Control::Label17: return "Label17";
    case Control::Label18: return "Label18";
    case Control::Label19: return "Label19";
    case Control::Label20: return "Label20";
    case Control::Label21: return "Label21";
    case Control::Label22: return "Label22";
    case Control::Label23: return "Label23";
    case Control::Label26: return "Label26";
    case Control::Image2: return "Image2";
    }
    return "Control?";
}

// One cell primitive with the colours in effect when it ran.
struct Paint {
    std::string primitive;  // "fill", "dot" or "cross"
    Side side = Side::Player;
    int x = 0;
    int y = 0;
    TColor brush;
    TColor pen;

    // "3,4 clBlue": the cell and the colour the primitive painted in (the pen for a cross).
    std::string Short() const
    {
        return CellName(x, y) + " " + ColorName(primitive == "cross" ? pen : brush);
    }
};

class RecordingView final : public GameView {
public:
    std::vector<std::string> log;
    std::vector<Paint> paints;
    std::map<Control, int> heights;
    std::map<Control, int> widths;
    std::map<Control, std::string> captions;
    std::vector<std::string> messages;
    // Runs inside ShowMessage, while the box would be open.
    std::function<void(const std::string&)> onMessage;

    void SetBrushColor(Side side, TColor color) override
    {
        brush_[IndexOf(side)] = color;
        log.push_back("brush " + SideName(side) + " " + ColorName(color));
    }

    void SetPenColor(Side side, TColor color) override
    {
        pen_[IndexOf(side)] = color;
        log.push_back("pen " + SideName(side) + " " + ColorName(color));
    }

    void FillCell(Side side, int x, int y) override
    {
        if (Primitive("fill", side, x, y)) {
            // A fill covers the whole cell: earlier dots and crosses are gone.
            looks_[IndexOf(side)][Index(x, y)] = "fill " + ColorName(Brush(side)) + Ring(side);
        }
    }

    void DotCell(Side side, int x, int y) override
    {
        if (Primitive("dot", side, x, y)) {
            Overlay(side, x, y, " dot " + ColorName(Brush(side)) + Ring(side));
        }
    }

    void CrossCell(Side side, int x, int y) override
    {
        if (Primitive("cross", side, x, y)) {
            Overlay(side, x, y, " cross " + ColorName(Pen(side)));
        }
    }

    void SetHeight(Control control, int height) override
    {
        heights[control] = height;
        log.push_back("height " + ControlName(control) + " " + std::to_string(height));
    }

    void SetWidth(Control control, int width) override
    {
        widths[control] = width;
        log.push_back("width " + ControlName(control) + " " + std::to_string(width));
    }

    void SetCaption(Control control, const std::string& caption) override
    {
        captions[control] = caption;
        log.push_back("caption " + ControlName(control) + " " + caption);
    }

    void ShowMessage(const std::string& text) override
    {
        messages.push_back(text);
        log.push_back("message " + text);
        if (onMessage) {
            onMessage(text);
        }
    }

    TColor Brush(Side side) const { return brush_[IndexOf(side)]; }
    TColor Pen(Side side) const { return pen_[IndexOf(side)]; }

    // -1 for a control whose size the rules never set.
    int Height(Control control) const
    {
        const auto it = heights.find(control);
        return it == heights.end() ? -1 : it->second;
    }
    int Width(Control control) const
    {
        const auto it = widths.find(control);
        return it == widths.end() ? -1 : it->second;
    }

    // What a cell shows now, as the sum of what was painted on it: "fill clGray cross clYellow",
    // "fill clBlue dot clWhite"; "fresh" when nothing was painted yet. A ring that is not black
    // is named, since every rectangle must have a black one.
    std::string Look(Side side, int x, int y) const
    {
        if (!Board::InPlayingArea(x, y)) {
            return "off the board";
        }
        return looks_[IndexOf(side)][Index(x, y)];
    }

    // The primitives of one kind ("" for all) on a board, each with the colours in effect.
    std::vector<Paint> PaintsOn(Side side, const std::string& primitive = "") const
    {
        std::vector<Paint> found;
        for (const Paint& p : paints) {
            if (p.side == side && (primitive.empty() || p.primitive == primitive)) {
                found.push_back(p);
            }
        }
        return found;
    }

    // The fills on a board as "x,y colour", in the order they were painted.
    std::vector<std::string> FillsOn(Side side) const
    {
        std::vector<std::string> found;
        for (const Paint& p : PaintsOn(side, "fill")) {
            found.push_back(p.Short());
        }
        return found;
    }

    // Forgets the calls so far; the colours, the sizes and the boards' picture stay, as on screen.
    void Forget()
    {
        log.clear();
        paints.clear();
        messages.clear();
    }

private:
    static std::size_t Index(int x, int y)
    {
        return static_cast<std::size_t>((x - 1) * BoardSize + (y - 1));
    }

    std::string Ring(Side side) const
    {
        return Pen(side) == clBlack ? "" : " ring " + ColorName(Pen(side));
    }

    // The same dot or cross drawn again over itself changes no pixel.
    void Overlay(Side side, int x, int y, const std::string& overlay)
    {
        std::string& look = looks_[IndexOf(side)][Index(x, y)];
        if (look.size() < overlay.size() ||
            look.compare(look.size() - overlay.size(), overlay.size(), overlay) != 0) {
            look += overlay;
        }
    }

    // Logs the call; a cell outside 1..10 would paint off the bitmap and fails the test.
    bool Primitive(const std::string& name, Side side, int x, int y)
    {
        log.push_back(name + " " + SideName(side) + " " + CellName(x, y));
        if (!Board::InPlayingArea(x, y)) {
            ADD_FAILURE() << name << " on " << SideName(side) << " outside the board at "
                          << CellName(x, y);
            return false;
        }
        paints.push_back({name, side, x, y, Brush(side), Pen(side)});
        return true;
    }

    // A fresh surface: brush white, pen black, nothing painted.
    std::array<TColor, 2> brush_{clWhite, clWhite};
    std::array<TColor, 2> pen_{clBlack, clBlack};
    std::array<std::array<std::string, BoardSize * BoardSize>, 2> looks_ = [] {
        std::array<std::array<std::string, BoardSize * BoardSize>, 2> fresh;
        for (auto& board : fresh) {
            board.fill("fresh");
        }
        return fresh;
    }();
};
