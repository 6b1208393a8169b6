// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// CellStatus.cpp: a cell by its code and the sunk test of the rules, read and never written.
#include "CellStatus.h"

#include "Sinking.h"

// Both functions work from the cell codes alone and leave the board unchanged. StatusOf translates
// one cell for one reader, with ShipSunk splitting hits into wounded and sunk. CountFleet
// flood-fills the playing area, joining decks that share a side into ships.
CellStatus StatusOf(const Board& board, int x, int y, Reader reader)
{
    const bool owner = reader == Reader::Owner;
    switch (board.at(x, y)) {
    case CellMiss: return CellStatus::Miss;
    case CellHit: return ShipSunk(board, x, y) ? CellStatus::Sunk : CellStatus::Wounded;
    // The opponent gets the same answer here as for a preview mark or unshot water, so the status
    // cannot betray a deck.
    case CellShip: return owner ? CellStatus::Ship : CellStatus::Unknown;
    case CellMark: return owner ? CellStatus::Preview : CellStatus::Unknown;
    default: return owner ? CellStatus::Empty : CellStatus::Unknown;
    }
}
