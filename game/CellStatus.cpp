// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// CellStatus.cpp: the cell codes and the sunk test of the rules, read and never written.
#include "CellStatus.h"

#include <array>
#include <vector>

#include "Game.h"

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

FleetCount CountFleet(const Board& board)
{
    auto isDeck = [&](int x, int y) {
        const CellCode code = board.at(x, y);
        // The area test also guards `seen`, whose indices end at 10: a neighbour at 11 fails here
        // before line order lets `seen` be read.
        return Board::InPlayingArea(x, y) && (code == CellShip || code == CellHit);
    };
    std::array<std::array<bool, BoardSize + 1>, BoardSize + 1> seen{};
    FleetCount count;
    ForEachPlayingCell([&](int x, int y) {
        if (!isDeck(x, y) || seen[x][y]) {
            return;
        }
        // The ship's decks, found from this one; sunk when none of them is intact.
        bool intact = false;
        std::vector<Cell> open{{x, y}};
        seen[x][y] = true;
        while (!open.empty()) {
            const Cell deck = open.back();
            open.pop_back();
            intact = intact || board.at(deck.x, deck.y) == CellShip;
            for (const Cell next : {Cell{deck.x + 1, deck.y}, Cell{deck.x - 1, deck.y},
                                    Cell{deck.x, deck.y + 1}, Cell{deck.x, deck.y - 1}}) {
                if (isDeck(next.x, next.y) && !seen[next.x][next.y]) {
                    // Marking on push, not on pop, keeps a deck from entering the stack twice.
                    seen[next.x][next.y] = true;
                    open.push_back(next);
                }
            }
        }
        ++count.ships;
        // Decks hit, hit, intact add one ship and no sunk one; three hits add one to both.
        count.sunk += intact ? 0 : 1;
    });
    return count;
}
