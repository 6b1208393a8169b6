// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Game.h: the rules of the game over one GameState, painting and changing controls through a
// GameView.
#pragma once

#include <string>
#include <vector>

#include "Board.h"
#include "Colors.h"
#include "GameState.h"
#include "GameView.h"
#include "Geometry.h"
#include "Random.h"

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

inline const std::string PlacementPrompt = "Сначала расставьте            корабли";
inline const std::string WinMessage = "Поздравляю!\rВы победили.";
inline const std::string LossMessage = "Извините но вы проиграли.\rПопробуйте с игратьещё раз!";

// The sunk test of the hit deck at (x, y): no intact deck of its ship is left.
bool ShipSunk(const Board& board, int x, int y);
// No intact deck is left in the playing area.
bool FleetDestroyed(const Board& board);

// The cells the player's fit test looks at for a ship of `length` from (x, y): the origin and
// the ring around the ship, without column 0. The four-deck ship, always first, needs none.
std::vector<Cell> ExaminedCells(int x, int y, int length, bool vertical);

class Game {
public:
    Game(GameState& state, CanvasView& canvas, ControlView& controls, RandomSource& random);
    Game(GameState& state, GameView& view, RandomSource& random);

    // The window's handlers.
    void FormCreate();                             // the new-game setup
    void N2Click();                                // "Новая игра"
    void nash(TMouseButton button, int X, int Y);  // press on the player's board
    void rastkor(int X, int Y);                    // pointer move over the player's board
    void vistrel(int X, int Y);                    // press on the computer's board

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
    CanvasView& canvas_;
    ControlView& controls_;
    RandomSource& random_;
};
