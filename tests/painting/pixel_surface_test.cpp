// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// pixel_surface_test.cpp: the raster rules and the three cell primitives, checked pixel for pixel.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Picture.h"
#include "PixelSurface.h"
#include "SurfaceProbe.h"

namespace {

// Small pictures drawn as text: '.' the background, 'P' the pen, 'B' the brush.
using Art = std::vector<std::string>;

constexpr TColor Background = clGreen;
constexpr TColor Pen = clRed;
constexpr TColor Brush = clBlue;

PixelSurface ArtSurface(const Art& art)
{
    PixelSurface surface(static_cast<int>(art.front().size()), static_cast<int>(art.size()));
    Flood(surface, Background);
    surface.setPenColor(Pen);
    surface.setBrushColor(Brush);
    return surface;
}

::testing::AssertionResult MatchesArt(const PixelSurface& surface, const Art& art)
{
    return MatchesPicture(surface, [&](int x, int y) {
        switch (art[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]) {
        case 'P': return Pen;
        case 'B': return Brush;
        default: return Background;
        }
    });
}

// A board-sized surface on a background that no primitive paints, brush blue and pen black.
PixelSurface BoardSurface(int size = 200)
{
    PixelSurface surface(size, size);
    Flood(surface, Background);
    surface.setBrushColor(clBlue);
    surface.setPenColor(clBlack);
    return surface;
}

// Only cell (x, y) looks like `look`; the rest of the board keeps the background.
std::function<CellLook(int, int)> OnlyCell(int x, int y, CellLook look)
{
    return [=](int cx, int cy) {
        return cx == x && cy == y ? look : CellLook{Background, Background, {}, {}};
    };
}

struct CellCase {
    int x;
    int y;

    friend void PrintTo(const CellCase& c, std::ostream* out)
    {
        *out << "cell " << c.x << ", " << c.y;
    }
};

std::string CellName(const ::testing::TestParamInfo<CellCase>& info)
{
    return "Cell" + std::to_string(info.param.x) + "_" + std::to_string(info.param.y);
}

// The four corners of the board and one cell inside.
const CellCase Cells[] = {{1, 1}, {10, 1}, {1, 10}, {10, 10}, {4, 7}};

// A fresh surface is all white, with the brush white and the pen black, as the grid of the
// first game relies on.
TEST(PixelSurfaceFresh, IsWhiteWithWhiteBrushAndBlackPen)
{
    const PixelSurface surface(200, 200);
    EXPECT_EQ(surface.width(), 200);
    EXPECT_EQ(surface.height(), 200);
    EXPECT_EQ(SurfaceProbe::Brush(surface), clWhite);
    EXPECT_EQ(SurfaceProbe::Pen(surface), clBlack);
    EXPECT_TRUE(MatchesPicture(surface, [](int, int) { return clWhite; }));
}

// The window shows bits() without a copy, so each word must be 0xFFRRGGBB, rows top first.
TEST(PixelSurfaceBits, AreOpaqueRgbWordsRowByRow)
{
    PixelSurface surface(5, 4);
    surface.setPenColor(TColor{0x12, 0x34, 0x56});
    SurfaceProbe::MoveTo(surface, 3, 2);
    SurfaceProbe::LineTo(surface, 4, 2);
    EXPECT_EQ(surface.bits()[2 * 5 + 3], 0xFF123456u);
    EXPECT_EQ(surface.bits()[0], 0xFFFFFFFFu);
    EXPECT_EQ(surface.bits()[3 * 5 + 2], 0xFFFFFFFFu);
}

struct RectangleCase {
    const char* name;
    int x1, y1, x2, y2;
    Art art;

    friend void PrintTo(const RectangleCase& c, std::ostream* out) { *out << c.name; }
};

class PixelSurfaceRectangle : public ::testing::TestWithParam<RectangleCase> {};

// A rectangle covers x1 … x2 − 1 and y1 … y2 − 1: its one-pixel ring in the pen, the inside in
// the brush, nothing on the far column and row, nothing at all when it has no area.
TEST_P(PixelSurfaceRectangle, CoversUpToButNotIncludingTheFarCorner)
{
    const RectangleCase& c = GetParam();
    PixelSurface surface = ArtSurface(c.art);
    SurfaceProbe::Rectangle(surface, c.x1, c.y1, c.x2, c.y2);
    EXPECT_TRUE(MatchesArt(surface, c.art));
}

// Each picture stays one row of pixels a line, as it looks.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, PixelSurfaceRectangle,
    ::testing::Values(
        RectangleCase{"Box", 1, 1, 6, 5,
                      {".......",
                       ".PPPPP.",
                       ".PBBBP.",
                       ".PBBBP.",
                       ".PPPPP.",
                       "......."}},
        RectangleCase{"OnePixel", 2, 2, 3, 3,
                      {".....",
                       ".....",
                       "..P..",
                       "....."}},
        RectangleCase{"TwoByTwoIsAllRing", 1, 1, 3, 3,
                      {".....",
                       ".PP..",
                       ".PP..",
                       "....."}},
        RectangleCase{"OneColumn", 2, 0, 3, 4,
                      {"..P..",
                       "..P..",
                       "..P..",
                       "..P.."}},
        RectangleCase{"NoWidth", 2, 1, 2, 3,
                      {".....",
                       ".....",
                       ".....",
                       "....."}},
        RectangleCase{"Reversed", 4, 3, 1, 1,
                      {".....",
                       ".....",
                       ".....",
                       "....."}},
        // Its left and top ring lie off the surface: the brush reaches the edge.
        RectangleCase{"ClippedAtTopLeft", -2, -2, 3, 3,
                      {"BBP..",
                       "BBP..",
                       "PPP..",
                       "....."}}),
    [](const auto& tested) { return std::string(tested.param.name); });
// clang-format on

struct LineCase {
    const char* name;
    std::vector<PixelXY> points;  // a move to the first, then a line to each of the others
    Art art;

    friend void PrintTo(const LineCase& c, std::ostream* out) { *out << c.name; }
};

class PixelSurfaceLine : public ::testing::TestWithParam<LineCase> {};

// A line sets the pen from its start up to, but not including, its end, which becomes the
// start of the next line.
TEST_P(PixelSurfaceLine, StopsOnePixelShortOfItsEnd)
{
    const LineCase& c = GetParam();
    PixelSurface surface = ArtSurface(c.art);
    SurfaceProbe::MoveTo(surface, c.points.front().x, c.points.front().y);
    for (std::size_t i = 1; i < c.points.size(); ++i) {
        SurfaceProbe::LineTo(surface, c.points[i].x, c.points[i].y);
    }
    EXPECT_TRUE(MatchesArt(surface, c.art));
}

// Each picture stays one row of pixels a line, as it looks.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, PixelSurfaceLine,
    ::testing::Values(
        LineCase{"DownRight", {{1, 1}, {5, 5}},
                 {"......",
                  ".P....",
                  "..P...",
                  "...P..",
                  "....P.",
                  "......"}},
        LineCase{"DownLeft", {{5, 1}, {1, 5}},
                 {"......",
                  ".....P",
                  "....P.",
                  "...P..",
                  "..P...",
                  "......"}},
        LineCase{"UpLeft", {{5, 5}, {1, 1}},
                 {"......",
                  "......",
                  "..P...",
                  "...P..",
                  "....P.",
                  ".....P"}},
        LineCase{"UpRight", {{1, 5}, {5, 1}},
                 {"......",
                  "......",
                  "....P.",
                  "...P..",
                  "..P...",
                  ".P...."}},
        LineCase{"Across", {{1, 2}, {5, 2}},
                 {"......",
                  "......",
                  ".PPPP.",
                  "......"}},
        LineCase{"Down", {{2, 0}, {2, 3}},
                 {"..P...",
                  "..P...",
                  "..P...",
                  "......"}},
        LineCase{"NoLength", {{3, 2}, {3, 2}},
                 {"......",
                  "......",
                  "......",
                  "......"}},
        LineCase{"ChainedFromTheLastEnd", {{1, 1}, {4, 1}, {4, 4}},
                 {"......",
                  ".PPPP.",
                  "....P.",
                  "....P.",
                  "......"}}),
    [](const auto& tested) { return std::string(tested.param.name); });
// clang-format on

class PixelSurfaceFillCell : public ::testing::TestWithParam<CellCase> {};

// FillCell paints the cell's ring (u or v 0 or 19) in the pen and u, v 1..18 in the brush,
// and nothing outside the cell.
TEST_P(PixelSurfaceFillCell, PaintsRingInPenAndInsideInBrush)
{
    const auto [x, y] = GetParam();
    PixelSurface surface = BoardSurface();
    surface.setBrushColor(clYellow);
    surface.setPenColor(clRed);
    surface.FillCell(x, y);
    EXPECT_TRUE(MatchesBoard(surface, OnlyCell(x, y, CellLook{clYellow, clRed, {}, {}})));
}

INSTANTIATE_TEST_SUITE_P(Cells, PixelSurfaceFillCell, ::testing::ValuesIn(Cells), CellName);

// Two neighbouring filled cells are divided by a pen line two pixels wide, across and down.
TEST(PixelSurfaceFillCellGrid, NeighboursShareATwoPixelLine)
{
    PixelSurface surface = BoardSurface();
    for (const auto [x, y] : {CellCase{3, 4}, CellCase{4, 4}, CellCase{3, 5}, CellCase{4, 5}}) {
        surface.FillCell(x, y);
    }
    struct Expected {
        int x, y;
        TColor color;
    };
    // Across the line between columns 3 and 4 on row 70, and between rows 4 and 5 on column 50.
    for (const Expected e :
         {Expected{57, 70, clBlue}, Expected{58, 70, clBlue}, Expected{59, 70, clBlack},
          Expected{60, 70, clBlack}, Expected{61, 70, clBlue}, Expected{50, 78, clBlue},
          Expected{50, 79, clBlack}, Expected{50, 80, clBlack}, Expected{50, 81, clBlue},
          Expected{59, 79, clBlack}, Expected{60, 80, clBlack}, Expected{39, 70, Background},
          Expected{40, 70, clBlack}, Expected{80, 70, Background}}) {
        EXPECT_EQ(SurfaceProbe::Pixel(surface, e.x, e.y), e.color)
            << "pixel (" << e.x << ", " << e.y << ")";
    }
    EXPECT_TRUE(MatchesBoard(surface, [](int x, int y) {
        const bool filled = (x == 3 || x == 4) && (y == 4 || y == 5);
        return filled ? GridCell(clBlue) : CellLook{Background, Background, {}, {}};
    }));
}

class PixelSurfaceDotCell : public ::testing::TestWithParam<CellCase> {};

// A white dot on a blue cell: a black ring at u or v 5 or 14, white at 6..13, and the blue fill
// and black border of the cell left as they were; exactly the 100 dot pixels change.
TEST_P(PixelSurfaceDotCell, PaintsTenByTenSquareInTheMiddle)
{
    const auto [x, y] = GetParam();
    PixelSurface surface = BoardSurface();
    surface.FillCell(x, y);
    const PixelSurface filled = surface;
    surface.setBrushColor(clWhite);
    surface.DotCell(x, y);

    CellLook look = GridCell(clBlue);
    look.dot = clWhite;
    EXPECT_TRUE(MatchesBoard(surface, OnlyCell(x, y, look)));
    const std::vector<PixelXY> changed = ChangedPixels(filled, surface);
    ASSERT_EQ(changed.size(), 100u);
    EXPECT_EQ(changed.front(), (PixelXY{20 * x - 15, 20 * y - 15}));
    EXPECT_EQ(changed.back(), (PixelXY{20 * x - 6, 20 * y - 6}));
}

INSTANTIATE_TEST_SUITE_P(Cells, PixelSurfaceDotCell, ::testing::ValuesIn(Cells), CellName);

// A dot on the untouched background leaves every pixel of the cell outside u, v 5..14 alone.
TEST(PixelSurfaceDotCellAlone, LeavesTheRestOfTheCellAsItWas)
{
    PixelSurface surface = BoardSurface();
    surface.setBrushColor(clYellow);
    surface.DotCell(2, 3);
    const CellLook look{Background, Background, clYellow, {}};
    EXPECT_TRUE(MatchesBoard(surface, OnlyCell(2, 3, look)));
}

class PixelSurfaceCrossCell : public ::testing::TestWithParam<CellCase> {};

// A red cross on a grey cell changes exactly the pixels of the two uneven diagonals
// (1 + k, 1 + k) and (19 − k, 1 + k), k = 0..17; the grey fill and the rest of the ring stay.
// The 36 line pixels are 35 distinct ones: both lines pass through (10, 10).
TEST_P(PixelSurfaceCrossCell, ChangesExactlyTheTwoDiagonals)
{
    const auto [x, y] = GetParam();
    PixelSurface surface = BoardSurface();
    surface.setBrushColor(clGray);
    surface.FillCell(x, y);
    const PixelSurface grey = surface;
    surface.setPenColor(clRed);
    surface.CrossCell(x, y);

    std::vector<PixelXY> diagonals;
    for (int k = 0; k <= 17; ++k) {
        diagonals.push_back({20 * x - 20 + 1 + k, 20 * y - 20 + 1 + k});
        diagonals.push_back({20 * x - 20 + 19 - k, 20 * y - 20 + 1 + k});
    }
    std::sort(diagonals.begin(), diagonals.end(),
              [](PixelXY a, PixelXY b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    diagonals.erase(std::unique(diagonals.begin(), diagonals.end()), diagonals.end());
    ASSERT_EQ(diagonals.size(), 35u);
    EXPECT_EQ(ChangedPixels(grey, surface), diagonals);

    const int left = 20 * x - 20;
    const int top = 20 * y - 20;
    struct Expected {
        int u, v;
        TColor color;
    };
    // The second diagonal starts on the ring, the first stays off it.
    for (const Expected e :
         {Expected{19, 1, clRed}, Expected{1, 1, clRed}, Expected{18, 18, clRed},
          Expected{2, 18, clRed}, Expected{10, 10, clRed}, Expected{0, 0, clBlack},
          Expected{19, 19, clBlack}, Expected{1, 19, clBlack}, Expected{0, 19, clBlack},
          Expected{19, 0, clBlack}, Expected{18, 1, clGray}, Expected{1, 18, clGray},
          Expected{1, 2, clGray}}) {
        EXPECT_EQ(SurfaceProbe::Pixel(surface, left + e.u, top + e.v), e.color)
            << "u,v (" << e.u << ", " << e.v << ")";
    }
    CellLook look = GridCell(clGray);
    look.cross = clRed;
    EXPECT_TRUE(MatchesBoard(surface, OnlyCell(x, y, look)));
}

INSTANTIATE_TEST_SUITE_P(Cells, PixelSurfaceCrossCell, ::testing::ValuesIn(Cells), CellName);

// The primitives never set a colour: what one call leaves set, the next call uses, and a pen
// left red after a cross gives the next filled cell a red ring.
TEST(PixelSurfaceColours, CarryOverBetweenCalls)
{
    PixelSurface surface = BoardSurface();
    surface.setPenColor(clRed);
    surface.CrossCell(1, 1);
    surface.FillCell(2, 1);
    surface.setBrushColor(clYellow);
    surface.FillCell(3, 1);
    surface.DotCell(4, 1);
    surface.setPenColor(clBlack);
    surface.DotCell(5, 1);
    EXPECT_EQ(SurfaceProbe::Brush(surface), clYellow);
    EXPECT_EQ(SurfaceProbe::Pen(surface), clBlack);

    EXPECT_EQ(SurfaceProbe::Pixel(surface, 20, 5), clRed);      // ring of (2, 1)
    EXPECT_EQ(SurfaceProbe::Pixel(surface, 30, 10), clBlue);    // inside of (2, 1)
    EXPECT_EQ(SurfaceProbe::Pixel(surface, 40, 0), clRed);      // ring of (3, 1)
    EXPECT_EQ(SurfaceProbe::Pixel(surface, 50, 10), clYellow);  // inside of (3, 1)
    EXPECT_EQ(SurfaceProbe::Pixel(surface, 65, 5), clRed);      // ring of the dot in (4, 1)
    EXPECT_EQ(SurfaceProbe::Pixel(surface, 70, 10), clYellow);  // inside of that dot
    EXPECT_EQ(SurfaceProbe::Pixel(surface, 85, 5), clBlack);    // ring of the dot in (5, 1)
    EXPECT_EQ(SurfaceProbe::Pixel(surface, 90, 10), clYellow);  // inside of that dot
    EXPECT_EQ(SurfaceProbe::Pixel(surface, 0, 0), Background);  // the cross leaves the corner alone
}

class PixelSurfaceCorner : public ::testing::TestWithParam<CellCase> {};

// On a surface larger than the board, all three primitives on a corner cell stay inside
// 200 × 200 and inside the cell.
TEST_P(PixelSurfaceCorner, NothingLandsOutsideTheBoard)
{
    const auto [x, y] = GetParam();
    PixelSurface surface = BoardSurface(240);
    surface.FillCell(x, y);
    surface.setBrushColor(clWhite);
    surface.DotCell(x, y);
    surface.setPenColor(clRed);
    surface.CrossCell(x, y);
    const CellLook look{clBlue, clBlack, clWhite, clRed};
    EXPECT_TRUE(MatchesBoard(surface, OnlyCell(x, y, look), Background));
}

INSTANTIATE_TEST_SUITE_P(Corners, PixelSurfaceCorner,
                         ::testing::Values(CellCase{1, 1}, CellCase{10, 1}, CellCase{1, 10},
                                           CellCase{10, 10}),
                         CellName);

// On a board-sized surface the corner cells reach its very first and very last pixels.
TEST(PixelSurfaceCornerPixels, CornerCellsReachTheEdgesOfTheBitmap)
{
    PixelSurface surface = BoardSurface();
    surface.setPenColor(clRed);
    surface.FillCell(1, 1);
    surface.FillCell(10, 10);
    surface.setPenColor(clYellow);
    surface.CrossCell(10, 10);
    EXPECT_EQ(SurfaceProbe::Pixel(surface, 0, 0), clRed);
    EXPECT_EQ(SurfaceProbe::Pixel(surface, 199, 199), clRed);
    EXPECT_EQ(SurfaceProbe::Pixel(surface, 199, 181), clYellow);  // (19, 1) of cell (10, 10)
    EXPECT_EQ(SurfaceProbe::Pixel(surface, 198, 198),
              clYellow);                                       // the falling diagonal's last pixel
    EXPECT_EQ(SurfaceProbe::Pixel(surface, 199, 180), clRed);  // the ring above it
}

}  // namespace
