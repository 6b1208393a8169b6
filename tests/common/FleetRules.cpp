// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// FleetRules.cpp: ships found by flooding the decks, then measured.
#include "FleetRules.h"

#include <algorithm>
#include <array>

namespace {

// Judges a board from its cell codes alone. DeckGroups floods touching decks into groups, Straight
// measures each group by its bounding box, and FleetFault compares the sorted sizes with the start
// of PlacementOrder. FleetFault scans the margin first, because the flood looks only at the
// playing area and would miss a deck outside it. The remaining helpers read the board or a ship
// directly, and nothing is kept between calls.
bool IsDeck(CellCode code)
{
    return code == CellShip || code == CellHit;
}

// The group must not be empty, since the iterators found are dereferenced; DeckGroups puts at
// least the starting deck in each one. Decks (1,1), (2,1) and (2,2) span a 2 by 2 box and are
// refused.
bool Straight(const std::vector<Cell>& ship)
{
    const auto [minX, maxX] =
        std::minmax_element(ship.begin(), ship.end(), [](Cell a, Cell b) { return a.x < b.x; });
    const auto [minY, maxY] =
        std::minmax_element(ship.begin(), ship.end(), [](Cell a, Cell b) { return a.y < b.y; });
    const int width = maxX->x - minX->x + 1;
    const int height = maxY->y - minY->y + 1;
    // A group that touches only within itself is one line exactly when its box is one line.
    return (width == 1 || height == 1) && static_cast<int>(ship.size()) == std::max(width, height);
}

}  // namespace

std::vector<std::vector<Cell>> DeckGroups(const Board& board)
{
    std::array<std::array<bool, BoardSize + 2>, BoardSize + 2> seen{};
    std::vector<std::vector<Cell>> groups;
    std::array<Cell, BoardSize * BoardSize> pending{};
    ForEachPlayingCell([&](int x, int y) {
        if (seen[x][y] || !IsDeck(board.at(x, y))) {
            return;
        }
        std::vector<Cell> group;
        std::size_t waiting = 0;
        pending[waiting++] = {x, y};
        seen[x][y] = true;
        while (waiting > 0) {
            const Cell c = pending[--waiting];
            group.push_back(c);
            for (int nx = c.x - 1; nx <= c.x + 1; ++nx) {
                for (int ny = c.y - 1; ny <= c.y + 1; ++ny) {
                    if (Board::InPlayingArea(nx, ny) && !seen[nx][ny] && IsDeck(board.at(nx, ny))) {
                        // Marked when queued rather than when taken out, so a cell enters
                        // `pending` at most once and one slot per playing cell is enough.
                        seen[nx][ny] = true;
                        pending[waiting++] = {nx, ny};
                    }
                }
            }
        }
        groups.push_back(std::move(group));
    });
    return groups;
}

std::string FleetFault(const Board& board, int ships)
{
    for (int x = 1; x <= BoardStorage; ++x) {
        for (int y = 1; y <= BoardStorage; ++y) {
            if (IsDeck(board.at(x, y)) && !Board::InPlayingArea(x, y)) {
                return "a deck in the margin at (" + std::to_string(x) + "," + std::to_string(y) +
                       ")";
            }
        }
    }
    const std::vector<std::vector<Cell>> groups = DeckGroups(board);
    std::vector<int> lengths;
    for (const auto& group : groups) {
        // Ships that touch even at a corner arrive as one group: single decks at (1,1) and (2,2)
        // give a 2 by 2 box and fail here.
        if (!Straight(group) || group.size() > 4) {
            return "decks at (" + std::to_string(group[0].x) + "," + std::to_string(group[0].y) +
                   ") form no straight ship of 1 to 4 decks, or two ships touch";
        }
        lengths.push_back(static_cast<int>(group.size()));
    }
    std::vector<int> expected(PlacementOrder, PlacementOrder + std::clamp(ships, 0, 10));
    // Sorting through reverse iterators leaves the lengths descending, as PlacementOrder is, so
    // the order in which groups were found does not matter.
    std::sort(lengths.rbegin(), lengths.rend());
    if (lengths != expected) {
        std::string text = "ship lengths";
        for (int l : lengths) {
            text += " " + std::to_string(l);
        }
        return text + " are not the first " + std::to_string(ships) + " of 4 3 3 2 2 2 1 1 1 1";
    }
    return {};
}

bool ShipFitsOn(const Board& board, int x, int y, int length, bool vertical)
{
    const int endX = vertical ? x : x + length - 1;
    const int endY = vertical ? y + length - 1 : y;
    if (!Board::InPlayingArea(x, y) || !Board::InPlayingArea(endX, endY)) {
        return false;
    }
    // The ship and the ring of cells around it must be free of decks. Ring cells off the board are
    // skipped, so a ship may lie along the edge.
    for (int cx = x - 1; cx <= endX + 1; ++cx) {
        for (int cy = y - 1; cy <= endY + 1; ++cy) {
            if (Board::InPlayingArea(cx, cy) && IsDeck(board.at(cx, cy))) {
                return false;
            }
        }
    }
    return true;
}

std::vector<Cell> DecksOf(const Ship& ship)
{
    std::vector<Cell> decks;
    for (int k = 0; k < ship.length; ++k) {
        decks.push_back({ship.x + k, ship.y});
    }
    return decks;
}

int StageAfter(int placed)
{
    // `placed` indexes the next ship, so it must not be negative: 0 gives 4 - 1 = 3, 9 gives 0,
    // and a full fleet gives -1.
    return placed >= 10 ? -1 : PlacementOrder[placed] - 1;
}

int CountCode(const Board& board, CellCode code)
{
    int n = 0;
    ForEachPlayingCell([&](int x, int y) { n += board.at(x, y) == code ? 1 : 0; });
    return n;
}
