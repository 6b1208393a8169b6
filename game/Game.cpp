// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Game.cpp: wiring of the rules to their state, view and generator.
#include "Game.h"

Game::Game(GameState& state, CanvasView& canvas, ControlView& controls, RandomSource& random)
    : s_(state), canvas_(canvas), controls_(controls), random_(random)
{
}

Game::Game(GameState& state, GameView& view, RandomSource& random) : Game(state, view, view, random)
{
}
