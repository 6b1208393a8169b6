// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Board.h: the 14 × 14 grid of cell codes; its accessors cannot reach outside the storage.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

using CellCode = std::int32_t;

inline constexpr CellCode CellEmpty = 0;  // water not shot at
inline constexpr CellCode CellMark = 1;   // preview of the ship about to be placed
inline constexpr CellCode CellShip = 2;   // an intact deck
inline constexpr CellCode CellMiss = 3;   // a shot into water
inline constexpr CellCode CellHit = 4;    // a shot into a deck

inline constexpr int BoardStorage = 14;  // indices 1..14
inline constexpr int BoardSize = 10;     // the playing area, 1..10; 11..14 is the margin

struct Cell {
    int x = 0;
    int y = 0;

    friend bool operator==(Cell, Cell) = default;
};

// One side's cells, indexed [x][y] from 1: x the column, y the row.
class Board {
public:
    // A cell outside 1..14 reads as CellEmpty, so the rules may look past the edge freely.
    CellCode at(int x, int y) const { return InStorage(x, y) ? cells_[Index(x, y)] : CellEmpty; }
    // A write outside 1..14 is dropped: nothing ever lands outside the storage.
    void set(int x, int y, CellCode code)
    {
        if (InStorage(x, y)) {
            cells_[Index(x, y)] = code;
        }
    }

    static constexpr bool InStorage(int x, int y)
    {
        return x >= 1 && x <= BoardStorage && y >= 1 && y <= BoardStorage;
    }
    static constexpr bool InPlayingArea(int x, int y)
    {
        return x >= 1 && x <= BoardSize && y >= 1 && y <= BoardSize;
    }

    friend bool operator==(const Board&, const Board&) = default;

private:
    static constexpr std::size_t Index(int x, int y)
    {
        return static_cast<std::size_t>((x - 1) * BoardStorage + (y - 1));
    }

    std::array<CellCode, BoardStorage * BoardStorage> cells_{};
};

// Board-wide passes always run x = 1..10 outside, y = 1..10 inside: the order of paints is visible.
template <typename Visit> void ForEachPlayingCell(Visit visit)
{
    for (int x = 1; x <= BoardSize; ++x) {
        for (int y = 1; y <= BoardSize; ++y) {
            visit(x, y);
        }
    }
}
