// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Game.h: the rules of the game over one GameState, painting and changing controls through a
// GameView. Each handler and each named operation is declared beside the file that defines it.
#pragma once

#include <string>
#include <vector>

#include "Board.h"
#include "Colors.h"
#include "GameState.h"
#include "GameView.h"
#include "Geometry.h"
#include "Random.h"
#include "Sinking.h"

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

inline const std::string PlacementPrompt = "Сначала расставьте            корабли";
inline const std::string WinMessage = "Поздравляю!\rВы победили.";
inline const std::string LossMessage = "Извините но вы проиграли.\rПопробуйте с игратьещё раз!";

// The cells the player's fit test looks at for a ship of `length` from (x, y): the origin and
// the ring around the ship, without column 0. The four-deck ship, always first, needs none.
// In Placement.cpp.
std::vector<Cell> ExaminedCells(int x, int y, int length, bool vertical);

class Game {
public:
    Game(GameState& state, CanvasView& canvas, ControlView& controls, RandomSource& random);
    Game(GameState& state, GameView& view, RandomSource& random);

    // The window's handlers.
    void FormCreate();                             // NewGame.cpp: the new-game setup
    void N2Click();                                // NewGame.cpp: "Новая игра"
    void nash(TMouseButton button, int X, int Y);  // Placement.cpp: press on the player's board
    void rastkor(int X, int Y);  // Preview.cpp: pointer move over the player's board
    void vistrel(int X, int Y);  // PlayerShot.cpp: press on the computer's board

private:
    // The tests call the named operations one at a time (tests/common/GameProbe.h).
    friend class GameProbe;

    // NewGame.cpp
    void ResetPlacement();
    void HideComputerSide();
    void ClearPlayerGrid();

    // ComputerFleet.cpp: the computer's fleet, laid out at every new game.
    struct ComputerShip;
    void PlaceComputerFleet();
    void DrawOrigin();
    void DrawShip();
    ComputerShip Candidate(int length, int threshold) const;
    bool BlockIsFree(const ComputerShip& ship) const;
    void WriteComputerShip(const ComputerShip& ship);

    // Placement.cpp: what nash does with a press that places.
    bool ShipFits() const;
    void WritePlayerShip();
    void AdvanceStage();
    void RepaintShips();
    void RevealComputerBoard();

    // Preview.cpp: the ship that a press would place, and its turn by a right press.
    void Turn();
    void MarkPreview();
    void PaintPreview(TColor color);

    // PlayerShot.cpp: what vistrel paints after a shot.
    void PaintComputerShots();

    // ComputerTurn.cpp: the answer to a miss, fired by vistrel.
    void ComputerTurn();
    void PaintPlayerShots();

    GameState& s_;
    CanvasView& canvas_;
    ControlView& controls_;
    RandomSource& random_;
};
