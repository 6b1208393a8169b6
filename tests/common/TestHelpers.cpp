// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// TestHelpers.cpp: the shared small helpers.
#include "TestHelpers.h"

#include <algorithm>

// Turns cells into the forms that tests compare, namely pixel positions, coordinate text, ordered
// lists and boards, and joins log pieces into one list. Each function works on its arguments alone
// and returns a new value, so the caller's lists stay as they were.
int CellMiddle(int cell)
{
    return (cell - 1) * 20 + 10;
}

std::string CellName(int x, int y)
{
    return std::to_string(x) + "," + std::to_string(y);
}

std::vector<Cell> Sorted(std::vector<Cell> cells)
{
    std::sort(cells.begin(), cells.end(),
              [](Cell a, Cell b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    return cells;
}

std::string Describe(const std::vector<Cell>& cells)
{
    std::string text;
    for (const Cell c : cells) {
        text += '(' + CellName(c.x, c.y) + ')';
    }
    return text;
}

Board BoardWith(const std::vector<Coded>& cells)
{
    Board board;
    // Entries are written in order, so a cell listed twice keeps the code of its last entry.
    for (const Coded& c : cells) {
        board.set(c.cell.x, c.cell.y, c.code);
    }
    return board;
}

std::vector<std::string> Joined(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}
