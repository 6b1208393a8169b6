// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// NullView.h: a view of the rules that shows nothing and keeps nothing, for code that needs the
// rules to run and nothing else of a window: what is measured of the rules alone.
#pragma once

#include <string>

#include "Colors.h"
#include "GameView.h"

class NullView final : public GameView {
public:
    void SetBrushColor(Side, TColor) override {}
    void SetPenColor(Side, TColor) override {}
    void FillCell(Side, int, int) override {}
    void DotCell(Side, int, int) override {}
    void CrossCell(Side, int, int) override {}
    void SetHeight(Control, int) override {}
    void SetWidth(Control, int) override {}
    void SetCaption(Control, const std::string&) override {}
    void ShowMessage(const std::string&) override {}
};
