// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// NewGame.cpp: the new-game setup and the "Новая игра" command.
#include "Game.h"

void Game::ResetPlacement()
{
    s_.ShipStage = 3;
    s_.ThreeDeckCountdown = 2;
    s_.TwoDeckCountdown = 5;
    s_.OneDeckCountdown = 9;
}

void Game::HideComputerSide()
{
    for (Control label : ComputerSideLabels) {
        controls_.SetHeight(label, 0);
    }
}

// Paints with the brush in effect: white on the fresh surface at start-up, blue after N2Click.
void Game::ClearPlayerGrid()
{
    ForEachPlayingCell([this](int x, int y) {
        s_.PlayerBoard.set(x, y, CellEmpty);
        canvas_.FillCell(PlayerCanvas, x, y);
    });
}

void Game::FormCreate()
{
    s_.Vertical = false;
    s_.GameOver = false;
    ResetPlacement();
    s_.CompThreeDecks = 0;
    s_.CompTwoDecks = 0;
    s_.CompOneDecks = 0;
    HideComputerSide();
    controls_.SetCaption(Control::Label12, PlacementPrompt);
    ClearPlayerGrid();
    random_.Randomize();
    PlaceComputerFleet();
}

void Game::N2Click()
{
    canvas_.SetBrushColor(PlayerCanvas, clBlue);
    s_.Vertical = false;
    ResetPlacement();
    controls_.SetHeight(Control::Label12, 62);
    controls_.SetHeight(Control::Image2, 0);
    ForEachPlayingCell([this](int x, int y) {
        s_.PlayerBoard.set(x, y, CellEmpty);
        s_.ComputerBoard.set(x, y, CellEmpty);
        canvas_.FillCell(PlayerCanvas, x, y);
    });
    FormCreate();
}
