// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// CellPictures.cpp: the pictures as 400 pixel words each, made once, compared with the surface.
#include "CellPictures.h"

#include <cstdint>

#include "CellLook.h"
#include "ColorName.h"
#include "Game.h"
#include "SurfaceProbe.h"

namespace {

using Words = std::array<std::uint32_t, 400>;
constexpr int PictureCount = 11;

std::uint32_t Word(TColor c)
{
    return 0xFF000000u | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
}

CellLook Dotted(TColor fill)
{
    CellLook look = GridCell(fill);
    look.dot = clWhite;
    return look;
}

// A cross over a grey deck.
CellLook Crossed(TColor pen)
{
    CellLook look = GridCell(clGray);
    look.cross = pen;
    return look;
}

CellLook LookOf(CellPicture picture)
{
    switch (picture) {
    case CellPicture::White: return GridCell(clWhite);
    case CellPicture::Blue: return GridCell(clBlue);
    case CellPicture::Green: return GridCell(clGreen);
    case CellPicture::Red: return GridCell(clRed);
    case CellPicture::Yellow: return GridCell(clYellow);
    case CellPicture::Gray: return GridCell(clGray);
    case CellPicture::DotOnWhite: return Dotted(clWhite);
    case CellPicture::DotOnBlue: return Dotted(clBlue);
    case CellPicture::DotOnGreen: return Dotted(clGreen);
    case CellPicture::YellowCross: return Crossed(clYellow);
    case CellPicture::RedCross: return Crossed(clRed);
    }
    return {};
}

Words Draw(const CellLook& look)
{
    Words words{};
    for (int v = 0; v < 20; ++v) {
        for (int u = 0; u < 20; ++u) {
            words[static_cast<std::size_t>(v * 20 + u)] = Word(ExpectedCellPixel(look, u, v));
        }
    }
    return words;
}

const Words& Pixels(CellPicture picture)
{
    static const std::array<Words, PictureCount> all = [] {
        std::array<Words, PictureCount> made{};
        for (int i = 0; i < PictureCount; ++i) {
            made[static_cast<std::size_t>(i)] = Draw(LookOf(static_cast<CellPicture>(i)));
        }
        return made;
    }();
    return all[static_cast<std::size_t>(picture)];
}

AllowedPictures Allow(std::initializer_list<CellPicture> pictures)
{
    AllowedPictures allowed;
    for (CellPicture p : pictures) {
        allowed.pictures[static_cast<std::size_t>(allowed.count++)] = p;
    }
    return allowed;
}

}  // namespace

std::string PictureName(CellPicture picture)
{
    const CellLook look = LookOf(picture);
    return ColorName(look.fill) + (look.dot ? "+dot" : "") +
           (look.cross ? "+cross " + ColorName(*look.cross) : "");
}

AllowedPictures PicturesFor(Side side, const Board& board, int x, int y, bool battle)
{
    using P = CellPicture;
    const CellCode code = board.at(x, y);
    const bool sunk = code == CellHit && ShipSunk(board, x, y);
    if (side == Side::Player) {
        switch (code) {
        case CellEmpty: return Allow({P::Blue, P::White, P::Green});
        case CellMark: return Allow({P::Red, P::Yellow});
        case CellShip: return Allow({P::Gray});
        case CellMiss: return Allow({P::DotOnBlue, P::DotOnWhite, P::DotOnGreen});
        case CellHit: return Allow({sunk ? P::Red : P::YellowCross});
        default: return {};
        }
    }
    if (!battle) {
        // The last game's picture stays on the hidden board until the next reveal.
        return Allow({P::Blue, P::DotOnBlue, P::Yellow, P::RedCross});
    }
    switch (code) {
    case CellEmpty:
    case CellShip: return Allow({P::Blue});
    case CellMiss: return Allow({P::DotOnBlue});
    case CellHit: return Allow({sunk ? P::Yellow : P::RedCross});
    default: return {};
    }
}

namespace {

// Whether the cell at `origin` (a row of the surface is 200 pixels long) shows the 20 × 20 pixels
// of `expected`. Every pixel is compared without a branch, which the compiler turns into a few wide
// comparisons a row. The random play reads every cell after every event: under the sanitizers this
// loop alone would take most of the run, and its reads stay inside the surface's rows and the
// picture, so it goes unwatched (and calls nothing, which the sanitizers would watch again).
[[gnu::no_sanitize("address", "undefined")]] bool Shows(const std::uint32_t* origin,
                                                        const std::uint32_t* expected)
{
    std::uint32_t differ = 0;
    for (int v = 0; v < 20; ++v) {
        for (int u = 0; u < 20; ++u) {
            differ |= origin[v * 200 + u] ^ expected[v * 20 + u];
        }
    }
    return differ == 0;
}

}  // namespace

bool ShowsOneOf(const PixelSurface& surface, int x, int y, const AllowedPictures& allowed)
{
    if (surface.width() != 200 || surface.height() != 200) {
        return false;
    }
    const std::uint32_t* origin = surface.bits() + (y - 1) * 20 * 200 + (x - 1) * 20;
    // Two pixels tell most pictures apart (the fill beside the ring, and the middle, which a dot or
    // a cross covers), so only a likely picture is compared in full.
    constexpr std::size_t fillAt = 10 * 20 + 2;
    constexpr std::size_t middleAt = 9 * 20 + 9;
    const std::uint32_t fill = origin[10 * 200 + 2];
    const std::uint32_t middle = origin[9 * 200 + 9];
    for (int i = 0; i < allowed.count; ++i) {
        const Words& words = Pixels(allowed.pictures[static_cast<std::size_t>(i)]);
        if (words[fillAt] == fill && words[middleAt] == middle && Shows(origin, words.data())) {
            return true;
        }
    }
    return false;
}

std::string DescribeCell(const PixelSurface& surface, int x, int y)
{
    const int left = 20 * (x - 1);
    const int top = 20 * (y - 1);
    return "ring " + ColorName(SurfaceProbe::Pixel(surface, left, top)) + ", inside " +
           ColorName(SurfaceProbe::Pixel(surface, left + 2, top + 10)) + ", centre " +
           ColorName(SurfaceProbe::Pixel(surface, left + 9, top + 9)) + ", diagonal " +
           ColorName(SurfaceProbe::Pixel(surface, left + 3, top + 3));
}
