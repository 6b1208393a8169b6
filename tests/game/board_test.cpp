// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// board_test.cpp: the storage of a board and the mapping of pixels to cells.
#include <gtest/gtest.h>

#include <string>

#include "Board.h"
#include "Game.h"

namespace {

// Every cell of the storage holds its own code, so that a read or write landing on the wrong
// cell shows.
Board NumberedBoard()
{
    Board board;
    for (int x = 1; x <= BoardStorage; ++x) {
        for (int y = 1; y <= BoardStorage; ++y) {
            board.set(x, y, x * 100 + y);
        }
    }
    return board;
}

struct Outside {
    int x;
    int y;
};

const Outside OutsideCells[] = {
    {0, 5},  {-1, 5}, {-3, 1},  {5, 0},  {5, -1}, {1, -3},    {0, 0},      {-2, -2},
    {15, 5}, {5, 15}, {15, 15}, {0, 15}, {15, 0}, {-1000, 7}, {7, 100000},
};

}  // namespace

// Every cell of 1..14, the margin 11..14 included, keeps the value written to it, apart from every
// other cell.
TEST(BoardStorage, EveryCellOfTheStorageHoldsItsOwnValue)
{
    const Board board = NumberedBoard();
    for (int x = 1; x <= BoardStorage; ++x) {
        for (int y = 1; y <= BoardStorage; ++y) {
            EXPECT_EQ(board.at(x, y), x * 100 + y) << "cell " << x << "," << y;
        }
    }
}

// A fresh board is all water, margin included.
TEST(BoardStorage, FreshBoardIsEmptyEverywhere)
{
    const Board board;
    for (int x = 1; x <= BoardStorage; ++x) {
        for (int y = 1; y <= BoardStorage; ++y) {
            EXPECT_EQ(board.at(x, y), CellEmpty) << "cell " << x << "," << y;
        }
    }
}

// Reads at index 0 or below, or past 14, give CellEmpty and never a neighbouring cell of the
// storage.
TEST(BoardStorage, ReadsOutsideTheStorageAreEmpty)
{
    const Board board = NumberedBoard();
    for (const Outside c : OutsideCells) {
        EXPECT_EQ(board.at(c.x, c.y), CellEmpty) << "cell " << c.x << "," << c.y;
    }
}

// Writes outside the storage are dropped: no cell of the storage changes.
TEST(BoardStorage, WritesOutsideTheStorageAreDropped)
{
    const Board before = NumberedBoard();
    Board board = before;
    for (const Outside c : OutsideCells) {
        board.set(c.x, c.y, CellShip);
    }
    EXPECT_EQ(board, before);
    for (const Outside c : OutsideCells) {
        EXPECT_EQ(board.at(c.x, c.y), CellEmpty) << "cell " << c.x << "," << c.y;
    }
}

struct PixelCase {
    int pixel;
    int cell;
};

void PrintTo(const PixelCase& c, std::ostream* os)
{
    *os << "pixel " << c.pixel;
}

std::string PixelName(const ::testing::TestParamInfo<PixelCase>& tested)
{
    const int pixel = tested.param.pixel;
    return (pixel < 0 ? "PixelMinus" : "Pixel") + std::to_string(pixel < 0 ? -pixel : pixel);
}

class PixelToCell : public ::testing::TestWithParam<PixelCase> {};

// A pixel maps to pixel div 20 + 1, with the division truncating toward zero.
TEST_P(PixelToCell, MapsByTruncatingDivision)
{
    EXPECT_EQ(CellOfPixel(GetParam().pixel), GetParam().cell);
}

INSTANTIATE_TEST_SUITE_P(Pixels, PixelToCell,
                         ::testing::Values(PixelCase{0, 1}, PixelCase{19, 1}, PixelCase{20, 2},
                                           PixelCase{39, 2}, PixelCase{180, 10}, PixelCase{199, 10},
                                           PixelCase{200, 11}, PixelCase{279, 14},
                                           PixelCase{280, 15}, PixelCase{-1, 1}, PixelCase{-19, 1},
                                           PixelCase{-20, 0}, PixelCase{-39, 0},
                                           PixelCase{-40, -1}),
                         PixelName);
