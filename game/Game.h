// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Game.h: the rules of the game over one GameState, painting through a GameView.
#pragma once

#include <string>
#include <vector>

#include "Board.h"
#include "Colors.h"
#include "GameState.h"
#include "GameView.h"
#include "Random.h"

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

inline const std::string PlacementPrompt = "Сначала расставьте            корабли";
inline const std::string WinMessage = "Поздравляю!\rВы победили.";
inline const std::string LossMessage = "Извините но вы проиграли.\rПопробуйте с игратьещё раз!";

// The pixel position (X, Y) on a board image lies in cell X / 20 + 1, Y / 20 + 1; C++ division
// truncates toward zero, so −19 … −1 still maps to the first column or row.
constexpr int CellOfPixel(int pixel) { return pixel / 20 + 1; }

// Positions off the 200 × 200 image arrive only while a held left button drags outside it.
// They name no cell, not even the band −19 … −1 that the division maps to the first one.
constexpr bool OnBoardImage(int X, int Y) { return X >= 0 && Y >= 0 && X < 200 && Y < 200; }

// The sunk test of the hit deck at (x, y): no intact deck of its ship is left.
bool ShipSunk(const Board& board, int x, int y);
// No intact deck is left in the playing area.
bool FleetDestroyed(const Board& board);

// The cells the player's fit test looks at for a ship of `length` from (x, y): the origin and
// the ring around the ship, without column 0. The four-deck ship, always first, needs none.
std::vector<Cell> ExaminedCells(int x, int y, int length, bool vertical);

class Game {
public:
    Game(GameState& state, GameView& view, RandomSource& random);

    // The window's handlers.
    void FormCreate();                              // the new-game setup
    void N2Click();                                 // "Новая игра"
    void nash(TMouseButton button, int X, int Y);   // press on the player's board
    void rastkor(int X, int Y);                     // pointer move over the player's board
    void vistrel(int X, int Y);                     // press on the computer's board

    // The named operations of the rules, public so that each can be tested alone.
    void PlaceComputerFleet();
    bool ShipFits() const;
    void AdvanceStage();
    void RepaintShips();
    void RevealComputerBoard();
    void MarkPreview();
    void PaintPreview(TColor color);
    void PaintComputerShots();
    void ComputerTurn();
    void PaintPlayerShots();

private:
    struct ComputerShip;

    void ResetPlacement();
    void HideComputerSide();
    void ClearPlayerGrid();

    void DrawOrigin();
    void DrawShip();
    ComputerShip Candidate(int length, int threshold) const;
    bool BlockIsFree(const ComputerShip& ship) const;
    void WriteComputerShip(const ComputerShip& ship);

    void WritePlayerShip();
    void Turn();

    GameState& s_;
    GameView& view_;
    RandomSource& random_;
};
