// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// GameFacts.cpp: the counts of ships, by the rules' own sunk test, and the winner.
#include "GameFacts.h"

#include "Sinking.h"

namespace {

bool IsDeck(const Board& board, int x, int y)
{
    const CellCode code = board.at(x, y);
    return Board::InPlayingArea(x, y) && (code == CellShip || code == CellHit);
}

bool IsFirstDeck(const Board& board, int x, int y)
{
    return IsDeck(board, x, y) && !IsDeck(board, x - 1, y) && !IsDeck(board, x, y - 1);
}

}  // namespace

int ShipCount(const Board& board)
{
    int ships = 0;
    ForEachPlayingCell([&](int x, int y) { ships += IsFirstDeck(board, x, y) ? 1 : 0; });
    return ships;
}

int SunkShips(const Board& board)
{
    int sunk = 0;
    ForEachPlayingCell([&](int x, int y) {
        const bool first = IsFirstDeck(board, x, y) && board.at(x, y) == CellHit;
        sunk += first && ShipSunk(board, x, y) ? 1 : 0;
    });
    return sunk;
}

Winner WinnerOf(const GameState& state)
{
    if (!state.GameOver) {
        return Winner::None;
    }
    return state.PlayerWon ? Winner::Player : Winner::Computer;
}
