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

inline std::string SurfaceName(Surface surface)
{
    return surface == Surface::PlayerCanvas ? "Player" : "Computer";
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
    Surface surface = Surface::PlayerCanvas;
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

    void SetBrushColor(Surface surface, TColor color) override
    {
        brush_[Slot(surface)] = color;
        log.push_back("brush " + SurfaceName(surface) + " " + ColorName(color));
    }

    void SetPenColor(Surface surface, TColor color) override
    {
        pen_[Slot(surface)] = color;
        log.push_back("pen " + SurfaceName(surface) + " " + ColorName(color));
    }

    void FillCell(Surface surface, int x, int y) override
    {
        if (Primitive("fill", surface, x, y)) {
            // A fill covers the whole cell: earlier dots and crosses are gone.
            looks_[Slot(surface)][Index(x, y)] =
                "fill " + ColorName(Brush(surface)) + Ring(surface);
        }
    }

    void DotCell(Surface surface, int x, int y) override
    {
        if (Primitive("dot", surface, x, y)) {
            Overlay(surface, x, y, " dot " + ColorName(Brush(surface)) + Ring(surface));
        }
    }

    void CrossCell(Surface surface, int x, int y) override
    {
        if (Primitive("cross", surface, x, y)) {
            Overlay(surface, x, y, " cross " + ColorName(Pen(surface)));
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

    TColor Brush(Surface surface) const { return brush_[Slot(surface)]; }
    TColor Pen(Surface surface) const { return pen_[Slot(surface)]; }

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
    std::string Look(Surface surface, int x, int y) const
    {
        if (!Board::InPlayingArea(x, y)) {
            return "off the board";
        }
        return looks_[Slot(surface)][Index(x, y)];
    }

    // The primitives of one kind ("" for all) on a surface, each with the colours in effect.
    std::vector<Paint> PaintsOn(Surface surface, const std::string& primitive = "") const
    {
        std::vector<Paint> found;
        for (const Paint& p : paints) {
            if (p.surface == surface && (primitive.empty() || p.primitive == primitive)) {
                found.push_back(p);
            }
        }
        return found;
    }

    // The fills on a surface as "x,y colour", in the order they were painted.
    std::vector<std::string> FillsOn(Surface surface) const
    {
        std::vector<std::string> found;
        for (const Paint& p : PaintsOn(surface, "fill")) {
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
    static std::size_t Slot(Surface surface) { return surface == Surface::PlayerCanvas ? 0 : 1; }
    static std::size_t Index(int x, int y)
    {
        return static_cast<std::size_t>((x - 1) * BoardSize + (y - 1));
    }

    std::string Ring(Surface surface) const
    {
        return Pen(surface) == clBlack ? "" : " ring " + ColorName(Pen(surface));
    }

    // The same dot or cross drawn again over itself changes no pixel.
    void Overlay(Surface surface, int x, int y, const std::string& overlay)
    {
        std::string& look = looks_[Slot(surface)][Index(x, y)];
        if (look.size() < overlay.size() ||
            look.compare(look.size() - overlay.size(), overlay.size(), overlay) != 0) {
            look += overlay;
        }
    }

    // Logs the call; a cell outside 1..10 would paint off the bitmap and fails the test.
    bool Primitive(const std::string& name, Surface surface, int x, int y)
    {
        log.push_back(name + " " + SurfaceName(surface) + " " + CellName(x, y));
        if (!Board::InPlayingArea(x, y)) {
            ADD_FAILURE() << name << " on " << SurfaceName(surface) << " outside the board at "
                          << CellName(x, y);
            return false;
        }
        paints.push_back({name, surface, x, y, Brush(surface), Pen(surface)});
        return true;
    }

    // A fresh surface: brush white, pen black, nothing painted.
    std::array<TColor, 2> brush_{clWhite, clWhite};
    std::array<TColor, 2> pen_{clBlack, clBlack};
    std::array<std::array<std::string, BoardSize * BoardSize>, 2> looks_ = [] {
        std::array<std::array<std::string, BoardSize * BoardSize>, 2> fresh;
        for (auto& surface : fresh) {
            surface.fill("fresh");
        }
        return fresh;
    }();
};
