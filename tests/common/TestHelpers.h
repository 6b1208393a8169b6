// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// TestHelpers.h: small helpers that the tests share: the pixel of a cell, cell lists, boards of
// given cells, joined logs.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "Board.h"

// The pixel at the middle of cell `cell` along one axis, worked out apart from the game's own
// geometry: (cell − 1) · 20 + 10.
int CellMiddle(int cell);

// "3,4": a cell as the logs write it.
std::string CellName(int x, int y);

// In x-then-y order, the order of the board-wide passes.
std::vector<Cell> Sorted(std::vector<Cell> cells);

// "(1,2)(3,4)".
std::string Describe(const std::vector<Cell>& cells);

// A cell and what it holds.
struct Coded {
    Cell cell;
    CellCode code;
};

// A board that holds those cells, water elsewhere.
Board BoardWith(const std::vector<Coded>& cells);

// The parts one after another: a log built from the pieces each rule writes.
std::vector<std::string> Joined(std::initializer_list<std::vector<std::string>> parts);
