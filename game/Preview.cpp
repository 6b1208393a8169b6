// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Preview.cpp: the ship under the pointer, shown on every move, and its turn by a right press.
#include "Game.h"

void Game::MarkPreview()
{
    if (s_.ShipStage < 0 || s_.ShipStage > 3) {
        return;
    }
    const int length = s_.ShipStage + 1;
    auto cellAt = [this](int k) {
        return s_.Vertical ? Cell{s_.CellX, s_.CellY + k} : Cell{s_.CellX + k, s_.CellY};
    };
    // No ring and no bound test: a mark past column or row 10 lands in the margin, unseen.
    for (int k = 0; k < length; ++k) {
        if (s_.PlayerBoard.at(cellAt(k).x, cellAt(k).y) == CellShip) {
            return;
        }
    }
    for (int k = 0; k < length; ++k) {
        s_.PlayerBoard.set(cellAt(k).x, cellAt(k).y, CellMark);
    }
}

void Game::PaintPreview(TColor color)
{
    ForEachPlayingCell([this, color](int x, int y) {
        if (s_.PlayerBoard.at(x, y) == CellMark) {
            canvas_.SetBrushColor(PlayerCanvas, color);
            canvas_.FillCell(PlayerCanvas, x, y);
        }
    });
}

// The preview is rebuilt from scratch: every cell without a ship or a shot is wiped blue.
void Game::rastkor(int X, int Y)
{
    canvas_.SetBrushColor(PlayerCanvas, clBlue);
    s_.CellY = CellOfPixel(Y);
    s_.CellX = CellOfPixel(X);
    ForEachPlayingCell([this](int x, int y) {
        const CellCode code = s_.PlayerBoard.at(x, y);
        if (code != CellShip && code != CellMiss && code != CellHit) {
            s_.PlayerBoard.set(x, y, CellEmpty);
            canvas_.FillCell(PlayerCanvas, x, y);
        }
    });
    // Off the image (a drag with the left button held) there is no ship to show.
    if (OnBoardImage(X, Y)) {
        MarkPreview();
    }
    PaintPreview(s_.Vertical ? clYellow : clRed);
}

// The turned ship shows yellow on a board flashed green until the pointer moves again.
void Game::Turn()
{
    s_.Vertical = !s_.Vertical;
    canvas_.SetBrushColor(PlayerCanvas, clGreen);
    ForEachPlayingCell([this](int x, int y) {
        if (s_.PlayerBoard.at(x, y) != CellShip) {
            s_.PlayerBoard.set(x, y, CellEmpty);
            canvas_.FillCell(PlayerCanvas, x, y);
        }
    });
    MarkPreview();
    PaintPreview(clYellow);
}
