// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// ComputerTurn.cpp: the computer fires at random until it shoots into water, then the loss test.
#include "Game.h"

namespace {

// A draw can still change something: water to miss, or a deck to hit.
bool HasTarget(const Board& board)
{
    bool found = false;
    ForEachPlayingCell([&](int x, int y) {
        const CellCode code = board.at(x, y);
        found = found || code == CellEmpty || code == CellShip;
    });
    return found;
}

}  // namespace

void Game::PaintPlayerShots()
{
    ForEachPlayingCell([&](int x, int y) {
        const CellCode code = s_.PlayerBoard.at(x, y);
        if (code == CellMiss) {
            canvas_.SetBrushColor(PlayerCanvas, clWhite);
            canvas_.DotCell(PlayerCanvas, x, y);
        } else if (code == CellHit && !ShipSunk(s_.PlayerBoard, x, y)) {
            canvas_.SetPenColor(PlayerCanvas, clYellow);
            canvas_.CrossCell(PlayerCanvas, x, y);  // over the grey deck as it is
            canvas_.SetPenColor(PlayerCanvas, clBlack);
        } else if (code == CellHit) {
            canvas_.SetBrushColor(PlayerCanvas, clRed);
            canvas_.FillCell(PlayerCanvas, x, y);
        }
    });
}

void Game::ComputerTurn()
{
    Board& board = s_.PlayerBoard;
    s_.ComputerShotDone = false;
    s_.ComputerHitAgain = true;
    while (!s_.ComputerShotDone || s_.ComputerHitAgain) {
        // A board with nothing left to shoot could never end the turn by a miss.
        if (!HasTarget(board)) {
            break;
        }
        s_.RandX = random_.Random(10) + 1;
        s_.RandY = random_.Random(10) + 1;
        switch (board.at(s_.RandX, s_.RandY)) {
        case CellEmpty:
            board.set(s_.RandX, s_.RandY, CellMiss);
            s_.ComputerShotDone = true;
            s_.ComputerHitAgain = false;
            break;
        case CellShip:
            board.set(s_.RandX, s_.RandY, CellHit);
            s_.ComputerShotDone = true;
            s_.ComputerHitAgain = true;
            break;
        default: break;  // shot before, or a stray preview mark: draw again
        }
        PaintPlayerShots();
    }
    s_.ComputerWon = FleetDestroyed(board);
    if (s_.ComputerWon) {
        s_.GameOver = true;
        controls_.ShowMessage(LossMessage);
    }
}
