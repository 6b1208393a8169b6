// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// CellPictures.h: every picture a board cell may legally show, drawn from the cell geometry
// alone, and the pictures allowed for each cell code.
#pragma once

#include <array>
#include <string>

#include "Board.h"
#include "PixelSurface.h"
#include "Side.h"

// A fill inside a black ring; or a white dot with a black ring on a fill; or a cross over grey.
enum class CellPicture {
    White,
    Blue,
    Green,
    Red,
    Yellow,
    Gray,
    DotOnWhite,
    DotOnBlue,
    DotOnGreen,
    YellowCross,
    RedCross,
};

std::string PictureName(CellPicture picture);

// At most four pictures fit one code; checked after every event, so no allocation.
struct AllowedPictures {
    std::array<CellPicture, 4> pictures{};
    int count = 0;
};

// The pictures allowed for cell (x, y); `battle` tells whether the computer's board is shown.
// The player's empty cells keep whatever grid, clearing or turn painted last.
AllowedPictures PicturesFor(Side side, const Board& board, int x, int y, bool battle);

// The picture of cell (x, y) on a 200 × 200 surface is one of `allowed`.
bool ShowsOneOf(const PixelSurface& surface, int x, int y, const AllowedPictures& allowed);

// A short account of what cell (x, y) shows, for a failure message.
std::string DescribeCell(const PixelSurface& surface, int x, int y);
