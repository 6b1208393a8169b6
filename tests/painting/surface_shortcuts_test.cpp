// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// surface_shortcuts_test.cpp: the surface's two shortcuts leave every pixel as the plain raster
// rules would: rectangles drawn a row at a time, and repeats of a cell's last primitive skipped.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Picture.h"
#include "PixelSurface.h"
#include "SurfaceProbe.h"

namespace {

// The raster rules as first written, one pixel at a time with a bounds test each: the
// reference that the row-wise drawing must match everywhere, clipping included.
class PixelByPixel {
public:
    PixelByPixel(int width, int height)
        : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), clWhite)
    {
    }

    TColor pixel(int x, int y) const { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }

    void Rectangle(int x1, int y1, int x2, int y2, TColor pen, TColor brush)
    {
        for (int y = y1; y < y2; ++y) {
            for (int x = x1; x < x2; ++x) {
                const bool ring = x == x1 || x == x2 - 1 || y == y1 || y == y2 - 1;
                Plot(x, y, ring ? pen : brush);
            }
        }
    }

private:
    void Plot(int x, int y, TColor color)
    {
        if (x >= 0 && y >= 0 && x < width_ && y < height_) {
            pixels_[static_cast<std::size_t>(y * width_ + x)] = color;
        }
    }

    int width_;
    int height_;
    std::vector<TColor> pixels_;
};

::testing::AssertionResult SamePixels(const PixelSurface& surface, const PixelByPixel& reference)
{
    return MatchesPicture(surface, [&](int x, int y) { return reference.pixel(x, y); });
}

constexpr TColor Palette[] = {clBlack, clWhite, clBlue, clRed, clYellow, clGreen, clGray};

struct RasterCase {
    const char* name;
    int width, height;
    int x1, y1, x2, y2;

    friend void PrintTo(const RasterCase& c, std::ostream* out) { *out << c.name; }
};

class RowFill : public ::testing::TestWithParam<RasterCase> {};

// Each rectangle, on a surface where it fits, overhangs or misses: the same pixels as the
// pixel-by-pixel raster, the ring's clipped edges included.
TEST_P(RowFill, MatchesThePixelByPixelRaster)
{
    const RasterCase& c = GetParam();
    PixelSurface surface(c.width, c.height);
    PixelByPixel reference(c.width, c.height);
    surface.setPenColor(clRed);
    surface.setBrushColor(clBlue);
    SurfaceProbe::Rectangle(surface, c.x1, c.y1, c.x2, c.y2);
    reference.Rectangle(c.x1, c.y1, c.x2, c.y2, clRed, clBlue);
    EXPECT_TRUE(SamePixels(surface, reference));
}

INSTANTIATE_TEST_SUITE_P(Cases, RowFill,
                         ::testing::Values(RasterCase{"Inside", 9, 7, 2, 1, 7, 6},
                                           RasterCase{"WholeSurface", 9, 7, 0, 0, 9, 7},
                                           RasterCase{"OverhangsEverySide", 9, 7, -3, -2, 12, 10},
                                           RasterCase{"RingOffTheLeft", 9, 7, -1, 1, 5, 5},
                                           RasterCase{"RingOffTheRight", 9, 7, 4, 1, 10, 5},
                                           RasterCase{"RingOffTheTop", 9, 7, 1, -1, 5, 4},
                                           RasterCase{"RingOffTheBottom", 9, 7, 1, 3, 5, 8},
                                           RasterCase{"OnlyTheFarColumnShows", 9, 7, -5, 2, 1, 5},
                                           RasterCase{"OnlyTheFarRowShows", 9, 7, 2, -5, 6, 1},
                                           RasterCase{"OneColumn", 9, 7, 4, 0, 5, 7},
                                           RasterCase{"OneRow", 9, 7, 0, 3, 9, 4},
                                           RasterCase{"TwoByTwo", 9, 7, 3, 3, 5, 5},
                                           RasterCase{"BesideTheSurface", 9, 7, 9, 0, 12, 7},
                                           RasterCase{"Reversed", 9, 7, 6, 5, 2, 1},
                                           RasterCase{"NoHeight", 9, 7, 1, 3, 6, 3},
                                           RasterCase{"OnAnEmptySurface", 0, 0, -1, -1, 2, 2}),
                         [](const auto& tested) { return std::string(tested.param.name); });

// Hundreds of rectangles in every colour, one over the other, anywhere on and around a board:
// after each, the surface is what the pixel-by-pixel raster makes of the same sequence.
TEST(RowFillSequence, MatchesThePixelByPixelRasterThroughout)
{
    std::mt19937 random(20260101);
    auto coordinate = [&] { return std::uniform_int_distribution<int>(-30, 230)(random); };
    auto colour = [&] { return Palette[std::uniform_int_distribution<int>(0, 6)(random)]; };
    PixelSurface surface(200, 200);
    PixelByPixel reference(200, 200);
    for (int i = 0; i < 300; ++i) {
        const int x1 = coordinate();
        const int y1 = coordinate();
        const int x2 = x1 + std::uniform_int_distribution<int>(-3, 60)(random);
        const int y2 = y1 + std::uniform_int_distribution<int>(-3, 60)(random);
        const TColor pen = colour();
        const TColor brush = colour();
        surface.setPenColor(pen);
        surface.setBrushColor(brush);
        SurfaceProbe::Rectangle(surface, x1, y1, x2, y2);
        reference.Rectangle(x1, y1, x2, y2, pen, brush);
        ASSERT_TRUE(SamePixels(surface, reference))
            << "after rectangle " << i << ": " << x1 << ", " << y1 << ", " << x2 << ", " << y2;
    }
}

// One call on a surface: a cell primitive, a colour, or a rectangle drawn directly.
struct Step {
    enum Kind { Fill, Dot, Cross, Brush, Pen, DirectRectangle } kind;
    TColor color = clBlack;  // for Brush and Pen
    int x = 2, y = 3;        // the cell
    bool drew = true;        // what a cell primitive must answer
};

struct RepeatCase {
    const char* name;
    std::vector<Step> steps;

    friend void PrintTo(const RepeatCase& c, std::ostream* out) { *out << c.name; }
};

class SkippedRepeat : public ::testing::TestWithParam<RepeatCase> {};

// A primitive tells whether it drew; it skips only a repeat, in the same colours, of the last
// primitive on its cell, and every pixel then is what drawing every call would have made.
TEST_P(SkippedRepeat, SkipsOnlyWhatWouldChangeNothing)
{
    PixelSurface skipping(200, 200);
    PixelSurface drawing(200, 200);  // draws every primitive as the rectangles and lines it is
    for (const Step& step : GetParam().steps) {
        const int left = 20 * step.x - 20;
        const int top = 20 * step.y - 20;
        switch (step.kind) {
        case Step::Brush:
            skipping.setBrushColor(step.color);
            drawing.setBrushColor(step.color);
            continue;
        case Step::Pen:
            skipping.setPenColor(step.color);
            drawing.setPenColor(step.color);
            continue;
        case Step::DirectRectangle:
            SurfaceProbe::Rectangle(skipping, left, top, left + 20, top + 20);
            SurfaceProbe::Rectangle(drawing, left, top, left + 20, top + 20);
            continue;
        case Step::Fill:
            EXPECT_EQ(skipping.FillCell(step.x, step.y), step.drew)
                << "fill of " << step.x << ", " << step.y;
            SurfaceProbe::Rectangle(drawing, left, top, left + 20, top + 20);
            break;
        case Step::Dot:
            EXPECT_EQ(skipping.DotCell(step.x, step.y), step.drew)
                << "dot in " << step.x << ", " << step.y;
            SurfaceProbe::Rectangle(drawing, left + 5, top + 5, left + 15, top + 15);
            break;
        case Step::Cross:
            EXPECT_EQ(skipping.CrossCell(step.x, step.y), step.drew)
                << "cross on " << step.x << ", " << step.y;
            SurfaceProbe::MoveTo(drawing, left + 1, top + 1);
            SurfaceProbe::LineTo(drawing, left + 19, top + 19);
            SurfaceProbe::MoveTo(drawing, left + 19, top + 1);
            SurfaceProbe::LineTo(drawing, left + 1, top + 19);
            break;
        }
    }
    EXPECT_TRUE(
        MatchesPicture(skipping, [&](int x, int y) { return SurfaceProbe::Pixel(drawing, x, y); }));
    // The current point is where a drawn cross leaves it, skipped or not.
    SurfaceProbe::LineTo(skipping, 0, 0);
    SurfaceProbe::LineTo(drawing, 0, 0);
    EXPECT_TRUE(
        MatchesPicture(skipping, [&](int x, int y) { return SurfaceProbe::Pixel(drawing, x, y); }));
}

using S = Step;

INSTANTIATE_TEST_SUITE_P(
    Cases, SkippedRepeat,
    ::testing::Values(
        RepeatCase{"FirstFillDraws", {{S::Fill}}},
        RepeatCase{"SameFillAgainIsSkipped", {{S::Fill}, {S::Fill, {}, 2, 3, false}}},
        RepeatCase{"FillInANewBrushDraws", {{S::Fill}, {S::Brush, clRed}, {S::Fill}}},
        RepeatCase{"FillInANewPenDraws", {{S::Fill}, {S::Pen, clYellow}, {S::Fill}}},
        RepeatCase{"ColourSetBackIsARepeat",
                   {{S::Fill}, {S::Brush, clRed}, {S::Brush, clWhite}, {S::Fill, {}, 2, 3, false}}},
        RepeatCase{"OtherCellsDoNotCount",
                   {{S::Fill}, {S::Fill, {}, 3, 3}, {S::Fill, {}, 2, 3, false}}},
        RepeatCase{"FillAfterADotDraws", {{S::Fill}, {S::Dot}, {S::Fill}}},
        RepeatCase{"SameDotAgainIsSkipped", {{S::Fill}, {S::Dot}, {S::Dot, {}, 2, 3, false}}},
        RepeatCase{"DotInANewBrushDraws", {{S::Dot}, {S::Brush, clGray}, {S::Dot}}},
        RepeatCase{
            "SameCrossAgainIsSkipped",
            {{S::Pen, clYellow}, {S::Cross}, {S::Brush, clRed}, {S::Cross, {}, 2, 3, false}}},
        RepeatCase{"CrossInANewPenDraws", {{S::Cross}, {S::Pen, clRed}, {S::Cross}}},
        RepeatCase{"FillBetweenCrossesDraws",
                   {{S::Pen, clRed},
                    {S::Cross},
                    {S::Pen, clBlack},
                    {S::Fill},
                    {S::Pen, clRed},
                    {S::Cross}}},
        RepeatCase{"DirectDrawingForgetsEveryCell",
                   {{S::Fill},
                    {S::Fill, {}, 7, 7},
                    {S::DirectRectangle, {}, 5, 5},
                    {S::Fill},
                    {S::Fill, {}, 7, 7}}},
        RepeatCase{"ACornerCellToo", {{S::Fill, {}, 10, 10}, {S::Fill, {}, 10, 10, false}}}),
    [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
