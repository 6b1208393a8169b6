// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// board_canvases_test.cpp: the painting class: when each surface comes into being, at what size,
// and which cells it reports as changed.
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BoardCanvases.h"
#include "Picture.h"
#include "SurfaceProbe.h"
#include "TestHelpers.h"

namespace {

// Two images whose sizes a test sets, a log of what the painting reported, and the surfaces it
// made.
struct Images {
    BoardCanvases::Extent image1{200, 200};
    BoardCanvases::Extent image2{0, 0};
    int sizeQuestions = 0;
    std::vector<std::string> log;
    std::array<const PixelSurface*, 2> made{};  // by IndexOf

    BoardCanvases Canvases()
    {
        return BoardCanvases({
            [this](Side s) {
                ++sizeQuestions;
                return s == PlayerCanvas ? image1 : image2;
            },
            [this](Side s, const PixelSurface& surface) {
                made[IndexOf(s)] = &surface;
                log.push_back(Name(s) + " made " + std::to_string(surface.width()) + "x" +
                              std::to_string(surface.height()));
            },
            [this](Side s, int x, int y) { log.push_back(Name(s) + " " + CellName(x, y)); },
        });
    }

    const PixelSurface* Made(Side s) const { return made[IndexOf(s)]; }

    static std::string Name(Side s) { return s == PlayerCanvas ? "Player" : "Computer"; }
};

// A new painting makes no surface; the first use of any kind, a colour included, makes it with
// its image's size then, and later sizes of the image change nothing.
TEST(BoardCanvases, SurfaceIsMadeAtFirstUseWithItsImageSizeThen)
{
    Images images;
    BoardCanvases canvases = images.Canvases();
    EXPECT_EQ(images.Made(PlayerCanvas), nullptr);
    EXPECT_EQ(images.Made(ComputerCanvas), nullptr);
    EXPECT_EQ(images.sizeQuestions, 0);

    canvases.SetPenColor(ComputerCanvas, clRed);
    images.image2 = {200, 200};
    canvases.FillCell(ComputerCanvas, 1, 1);
    canvases.SetBrushColor(PlayerCanvas, clBlue);
    images.image1 = {40, 40};
    canvases.FillCell(PlayerCanvas, 1, 1);

    ASSERT_NE(images.Made(ComputerCanvas), nullptr);
    EXPECT_EQ(images.Made(ComputerCanvas)->width(), 0) << "made while Image2 had no area";
    EXPECT_EQ(SurfaceProbe::Pen(*images.Made(ComputerCanvas)), clRed);
    ASSERT_NE(images.Made(PlayerCanvas), nullptr);
    EXPECT_EQ(images.Made(PlayerCanvas)->width(), 200);
    EXPECT_EQ(SurfaceProbe::Brush(*images.Made(PlayerCanvas)), clBlue);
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
    canvases.FillCell(PlayerCanvas, 3, 4);
    canvases.FillCell(PlayerCanvas, 3, 4);
    canvases.SetBrushColor(PlayerCanvas, clGray);
    canvases.FillCell(PlayerCanvas, 3, 4);
    canvases.DotCell(PlayerCanvas, 3, 4);
    canvases.DotCell(PlayerCanvas, 3, 4);
    canvases.CrossCell(PlayerCanvas, 10, 10);
    canvases.CrossCell(PlayerCanvas, 10, 10);
    canvases.FillCell(PlayerCanvas, 11, 3);
    canvases.FillCell(PlayerCanvas, 11, 3);
    canvases.DotCell(PlayerCanvas, 0, 5);
    canvases.DotCell(PlayerCanvas, 0, 5);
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
    canvases.SetBrushColor(PlayerCanvas, clGray);
    canvases.SetBrushColor(ComputerCanvas, clBlue);
    ForEachPlayingCell([&](int x, int y) { canvases.FillCell(ComputerCanvas, x, y); });
    canvases.FillCell(PlayerCanvas, 2, 2);

    EXPECT_TRUE(
        MatchesBoard(*images.Made(ComputerCanvas), [](int, int) { return GridCell(clBlue); }));
    EXPECT_TRUE(MatchesPicture(*images.Made(PlayerCanvas), [](int x, int y) {
        const bool inCell = x / 20 == 1 && y / 20 == 1;
        return inCell ? ExpectedCellPixel(GridCell(clGray), x % 20, y % 20) : clWhite;
    }));
}

}  // namespace
