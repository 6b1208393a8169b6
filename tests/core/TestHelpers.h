// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// TestHelpers.h: small helpers that the core tests share: pixels of cells, cell lists, counts.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "Board.h"
#include "RecordingView.h"

// The pixel at the middle of cell `cell` along one axis.
inline int Pixel(int cell) { return (cell - 1) * 20 + 10; }

// In x-then-y order, the order of the board-wide passes.
inline std::vector<Cell> Sorted(std::vector<Cell> cells)
{
    std::sort(cells.begin(), cells.end(),
              [](Cell a, Cell b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    return cells;
}

inline std::string Describe(const std::vector<Cell>& cells)
{
    std::string text;
    for (const Cell c : cells) {
        text += '(' + CellName(c.x, c.y) + ')';
    }
    return text;
}

inline std::vector<std::string> Joined(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

inline int Count(const Board& board, CellCode code)
{
    int n = 0;
    ForEachPlayingCell([&](int x, int y) { n += board.at(x, y) == code ? 1 : 0; });
    return n;
}
