// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Placement.cpp: the player's press on the own board, placing the fleet longest ship first.
#include "Game.h"

std::vector<Cell> ExaminedCells(int x, int y, int length, bool vertical)
{
    std::vector<Cell> cells;
    if (length >= 4) {
        return cells;
    }
    // Along the ship (a) and across it (b), relative to the origin.
    for (int a = -1; a <= length; ++a) {
        for (int b = -1; b <= 1; ++b) {
            const bool laterShipCell = b == 0 && a >= 1 && a < length;
            const Cell cell = vertical ? Cell{x + b, y + a} : Cell{x + a, y + b};
            if (!laterShipCell && cell.x >= 1) {
                cells.push_back(cell);
            }
        }
    }
    return cells;
}

// Only the origin and the ring are examined: with ships placed longest first and never
// touching, the ship's later cells cannot hold a deck while those are free.
bool Game::ShipFits() const
{
    const int length = s_.ShipStage + 1;
    const int lastIndex = (s_.Vertical ? s_.CellY : s_.CellX) + length - 1;
    if (lastIndex > BoardSize) {
        return false;
    }
    for (const Cell cell : ExaminedCells(s_.CellX, s_.CellY, length, s_.Vertical)) {
        if (s_.PlayerBoard.at(cell.x, cell.y) == CellShip) {
            return false;
        }
    }
    return true;
}

void Game::WritePlayerShip()
{
    for (int k = 0; k <= s_.ShipStage; ++k) {
        if (s_.Vertical) {
            s_.PlayerBoard.set(s_.CellX, s_.CellY + k, CellShip);
        } else {
            s_.PlayerBoard.set(s_.CellX + k, s_.CellY, CellShip);
        }
    }
}

// Each countdown runs down at every placement; a stage ends when its countdown is found at 0.
void Game::AdvanceStage()
{
    if (s_.ShipStage == 3) {
        --s_.ShipStage;
    }
    if (s_.ShipStage == 2 && s_.ThreeDeckCountdown == 0) {
        --s_.ShipStage;
    }
    --s_.ThreeDeckCountdown;
    if (s_.ShipStage == 1 && s_.TwoDeckCountdown == 0) {
        --s_.ShipStage;
    }
    --s_.TwoDeckCountdown;
    if (s_.ShipStage == 0 && s_.OneDeckCountdown == 0) {
        --s_.ShipStage;
    }
    --s_.OneDeckCountdown;
}

void Game::RepaintShips()
{
    ForEachPlayingCell([this](int x, int y) {
        if (s_.PlayerBoard.at(x, y) == CellShip) {
            canvas_.SetBrushColor(PlayerCanvas, clGray);
            canvas_.FillCell(PlayerCanvas, x, y);
        }
    });
}

void Game::RevealComputerBoard()
{
    controls_.SetHeight(Control::Label12, 0);
    for (Control label : ComputerSideLabels) {
        controls_.SetHeight(label, 13);
    }
    controls_.SetHeight(Control::Image2, BoardPixels);
    controls_.SetWidth(Control::Image2, BoardPixels);
    ForEachPlayingCell([this](int x, int y) {
        canvas_.SetBrushColor(ComputerCanvas, clBlue);
        canvas_.FillCell(ComputerCanvas, x, y);
    });
}

void Game::nash(TMouseButton button, int X, int Y)
{
    s_.CellX = CellOfPixel(X);
    s_.CellY = CellOfPixel(Y);
    // Nothing is placed once a game is over, even should it have ended before the fleet stood.
    if (s_.ShipStage < 0 || s_.GameOver) {
        return;
    }
    if (!OnBoardImage(X, Y)) {
        return;
    }
    if (button == TMouseButton::mbRight) {
        Turn();
    } else {
        s_.PlacementOk = ShipFits();
        if (s_.PlacementOk) {
            WritePlayerShip();
            AdvanceStage();
        }
    }
    RepaintShips();
    if (s_.ShipStage < 0) {
        RevealComputerBoard();
    }
}
