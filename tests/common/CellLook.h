// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// CellLook.h: what a board cell should show, pixel by pixel, worked out from the cell geometry
// alone: the one expected picture of the pixel tests and of the random play.
#pragma once

#include <optional>

#include "Colors.h"

// A fill inside its ring, then perhaps a dot, then perhaps a cross over all of that.
struct CellLook {
    TColor fill = clWhite;
    TColor ring = clBlack;
    std::optional<TColor> dot;    // the brush of a dot with a black ring
    std::optional<TColor> cross;  // the pen of a cross
};

inline constexpr CellLook GridCell(TColor fill)
{
    return CellLook{fill, clBlack, {}, {}};
}

// The white dot of a miss over a grid cell.
inline constexpr CellLook DottedCell(TColor fill)
{
    return CellLook{fill, clBlack, clWhite, {}};
}

// A cross in `pen` over a grid cell.
inline constexpr CellLook CrossedCell(TColor fill, TColor pen)
{
    return CellLook{fill, clBlack, {}, pen};
}

// The pixel (u, v) of a cell that looks like `look`, both 0..19 from its top-left pixel.
TColor ExpectedCellPixel(const CellLook& look, int u, int v);
