// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Board.cpp: bounds-checked access to the cells.
#include "Board.h"

// Coordinates are checked against 1..14 before an index is formed, so an outside read yields
// CellEmpty and an outside write changes nothing.
bool Board::InStorage(int x, int y)
{
    return x >= 1 && x <= BoardStorage && y >= 1 && y <= BoardStorage;
}

bool Board::InPlayingArea(int x, int y)
{
    return x >= 1 && x <= BoardSize && y >= 1 && y <= BoardSize;
}

std::size_t Board::Index(int x, int y)
{
    // Columns follow one another: (1, 1) gives 0, (2, 1) gives 14 and (14, 14) gives 195, the last
    // element.
    return static_cast<std::size_t>((x - 1) * BoardStorage + (y - 1));
}

CellCode Board::at(int x, int y) const
{
    return InStorage(x, y) ? cells_[Index(x, y)] : CellEmpty;
}

void Board::set(int x, int y, CellCode code)
{
    if (InStorage(x, y)) {
        cells_[Index(x, y)] = code;
    }
}
