// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// PlayerShot.cpp: the player's shot at the computer's board and its repaint.
#include "Game.h"

void Game::PaintComputerShots()
{
    ForEachPlayingCell([&](int x, int y) {
        const CellCode code = s_.ComputerBoard.at(x, y);
        if (code == CellMiss) {
            canvas_.SetBrushColor(ComputerCanvas, clWhite);
            canvas_.DotCell(ComputerCanvas, x, y);
        } else if (code == CellHit && !ShipSunk(s_.ComputerBoard, x, y)) {
            canvas_.SetBrushColor(ComputerCanvas, clGray);
            canvas_.FillCell(ComputerCanvas, x, y);
            canvas_.SetPenColor(ComputerCanvas, clRed);
            canvas_.CrossCell(ComputerCanvas, x, y);
            canvas_.SetPenColor(ComputerCanvas, clBlack);
        } else if (code == CellHit) {
            canvas_.SetBrushColor(ComputerCanvas, clYellow);
            canvas_.FillCell(ComputerCanvas, x, y);
        }
    });
}

void Game::vistrel(int X, int Y)
{
    s_.CellX = CellOfPixel(X);
    s_.CellY = CellOfPixel(Y);
    // The window gives the computer's board no area before the battle, but whatever it sends,
    // a shot during placement would fire at a fleet the player cannot see and let the computer
    // answer at an empty board: a loss declared before the game began.
    if (s_.GameOver || s_.ShipStage >= 0) {
        return;
    }
    if (!OnBoardImage(X, Y)) {
        return;
    }
    Board& board = s_.ComputerBoard;
    switch (board.at(s_.CellX, s_.CellY)) {
    case CellEmpty: board.set(s_.CellX, s_.CellY, CellMiss); break;
    case CellShip: board.set(s_.CellX, s_.CellY, CellHit); break;
    default: return;  // shot before: ignored without a sign
    }
    PaintComputerShots();
    s_.PlayerWon = FleetDestroyed(board);
    if (s_.PlayerWon) {
        controls_.ShowMessage(WinMessage);
        s_.GameOver = true;
        return;
    }
    if (board.at(s_.CellX, s_.CellY) == CellHit) {
        return;  // a hit keeps the turn
    }
    ComputerTurn();
}
