// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// CellPictures.h: every picture a board cell may legally show, drawn from the cell geometry
// alone, and the pictures allowed for each cell code.
#pragma once

#include <string>
#include <vector>

#include "Board.h"
#include "Colors.h"
#include "PixelSurface.h"

enum class Side { Player, Computer };

// A fill inside a black ring, perhaps a white dot with a black ring, perhaps a cross over it.
struct CellPicture {
    TColor fill;
    bool dot = false;
    bool cross = false;
    TColor crossColor{};

    std::string Name() const;
};

// The pictures allowed for cell (x, y) holding `code`; `battle` tells whether the computer's
// board is shown. The player's empty cells keep whatever grid, clearing or turn painted last.
std::vector<CellPicture> AllowedPictures(Side side, const Board& board, int x, int y, bool battle);

// The picture of cell (x, y) on the surface, if it is one of `allowed`.
bool ShowsOneOf(const PixelSurface& surface, int x, int y, const std::vector<CellPicture>& allowed);

// A short account of what cell (x, y) shows, for a failure message.
std::string DescribeCell(const PixelSurface& surface, int x, int y);
