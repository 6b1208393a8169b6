// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// GameProbe.h: the named operations of the rules, called one at a time by the tests and the
// benchmarks; the program reaches them only through the handlers.
#pragma once

#include "Game.h"

class GameProbe {
public:
    static void PlaceComputerFleet(Game& game) { game.PlaceComputerFleet(); }
    static bool ShipFits(const Game& game) { return game.ShipFits(); }
    static void AdvanceStage(Game& game) { game.AdvanceStage(); }
    static void RepaintShips(Game& game) { game.RepaintShips(); }
    static void RevealComputerBoard(Game& game) { game.RevealComputerBoard(); }
    static void PaintComputerShots(Game& game) { game.PaintComputerShots(); }
    static void ComputerTurn(Game& game) { game.ComputerTurn(); }
};
