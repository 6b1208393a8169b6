// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// board_canvases_test.cpp: the painting class: when each surface comes into being, at what size,
// and which cells it reports as changed.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BoardCanvases.h"
#include "Picture.h"
#include "TestHelpers.h"

namespace {

// Two images whose sizes a test sets, and a log of what the painting reported.
struct Images {
    BoardCanvases::Extent image1{200, 200};
    BoardCanvases::Extent image2{0, 0};
    int sizeQuestions = 0;
    std::vector<std::string> log;

    BoardCanvases Canvases()
    {
        return BoardCanvases({
            [this](Surface s) {
                ++sizeQuestions;
                return s == Surface::PlayerCanvas ? image1 : image2;
            },
            [this](Surface s, const PixelSurface& made) {
                log.push_back(Name(s) + " made " + std::to_string(made.width()) + "x" +
                              std::to_string(made.height()));
            },
            [this](Surface s, int x, int y) { log.push_back(Name(s) + " " + CellName(x, y)); },
        });
    }

    static std::string Name(Surface s)
    {
        return s == Surface::PlayerCanvas ? "Player" : "Computer";
    }
};

// Asking for a surface makes nothing; the first use of any kind, a colour included, makes it
// with its image's size then, and later sizes of the image change nothing.
TEST(BoardCanvases, SurfaceIsMadeAtFirstUseWithItsImageSizeThen)
{
    Images images;
    BoardCanvases canvases = images.Canvases();
    EXPECT_EQ(canvases.Find(Surface::PlayerCanvas), nullptr);
    EXPECT_EQ(canvases.Find(Surface::ComputerCanvas), nullptr);
    EXPECT_EQ(images.sizeQuestions, 0);

    canvases.SetPenColor(Surface::ComputerCanvas, clRed);
    images.image2 = {200, 200};
    canvases.FillCell(Surface::ComputerCanvas, 1, 1);
    canvases.SetBrushColor(Surface::PlayerCanvas, clBlue);
    images.image1 = {40, 40};
    canvases.FillCell(Surface::PlayerCanvas, 1, 1);

    ASSERT_NE(canvases.Find(Surface::ComputerCanvas), nullptr);
    EXPECT_EQ(canvases.Find(Surface::ComputerCanvas)->width(), 0)
        << "made while Image2 had no area";
    EXPECT_EQ(canvases.Find(Surface::ComputerCanvas)->penColor(), clRed);
    ASSERT_NE(canvases.Find(Surface::PlayerCanvas), nullptr);
    EXPECT_EQ(canvases.Find(Surface::PlayerCanvas)->width(), 200);
    EXPECT_EQ(canvases.Find(Surface::PlayerCanvas)->brushColor(), clBlue);
    EXPECT_EQ(images.sizeQuestions, 2);
    EXPECT_EQ(images.log, (std::vector<std::string>{"Computer made 0x0", "Computer 1,1",
                                                    "Player made 200x200", "Player 1,1"}));
}

// Each primitive that drew reports its cell; a repeat in the same colours changes no pixel and
// is not reported, while a cell off the board always is, so that a checker sees it.
TEST(BoardCanvases, ReportsTheCellsThatChanged)
{
    Images images;
    BoardCanvases canvases = images.Canvases();
    canvases.FillCell(Surface::PlayerCanvas, 3, 4);
    canvases.FillCell(Surface::PlayerCanvas, 3, 4);
    canvases.SetBrushColor(Surface::PlayerCanvas, clGray);
    canvases.FillCell(Surface::PlayerCanvas, 3, 4);
    canvases.DotCell(Surface::PlayerCanvas, 3, 4);
    canvases.DotCell(Surface::PlayerCanvas, 3, 4);
    canvases.CrossCell(Surface::PlayerCanvas, 10, 10);
    canvases.CrossCell(Surface::PlayerCanvas, 10, 10);
    canvases.FillCell(Surface::PlayerCanvas, 11, 3);
    canvases.FillCell(Surface::PlayerCanvas, 11, 3);
    canvases.DotCell(Surface::PlayerCanvas, 0, 5);
    canvases.DotCell(Surface::PlayerCanvas, 0, 5);
    EXPECT_EQ(images.log,
              (std::vector<std::string>{"Player made 200x200", "Player 3,4", "Player 3,4",
                                        "Player 3,4", "Player 10,10", "Player 11,3", "Player 11,3",
                                        "Player 0,5", "Player 0,5"}));
}

// The two surfaces keep their own colours and pictures.
TEST(BoardCanvases, SurfacesAreApart)
{
    Images images;
    images.image2 = {200, 200};
    BoardCanvases canvases = images.Canvases();
    canvases.SetBrushColor(Surface::PlayerCanvas, clGray);
    canvases.SetBrushColor(Surface::ComputerCanvas, clBlue);
    ForEachPlayingCell([&](int x, int y) { canvases.FillCell(Surface::ComputerCanvas, x, y); });
    canvases.FillCell(Surface::PlayerCanvas, 2, 2);

    EXPECT_TRUE(MatchesBoard(*canvases.Find(Surface::ComputerCanvas),
                             [](int, int) { return GridCell(clBlue); }));
    EXPECT_TRUE(MatchesPicture(*canvases.Find(Surface::PlayerCanvas), [](int x, int y) {
        const bool inCell = x / 20 == 1 && y / 20 == 1;
        return inCell ? ExpectedCellPixel(GridCell(clGray), x % 20, y % 20) : clWhite;
    }));
}

}  // namespace
