// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// CellPictures.cpp: the pictures as 400 pixel words each, made once, compared with the surface.
#include "CellPictures.h"

#include <cstdint>
#include <cstring>

#include "ColorName.h"
#include "Game.h"

namespace {

using Words = std::array<std::uint32_t, 400>;
constexpr int PictureCount = 11;

std::uint32_t Word(TColor c)
{
    return 0xFF000000u | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
}

bool OnRing(int u, int v, int low, int high)
{
    return u == low || u == high || v == low || v == high;
}

struct Look {
    TColor fill;
    bool dot;
    bool cross;
    TColor crossColor;
};

Look LookOf(CellPicture picture)
{
    switch (picture) {
    case CellPicture::White: return {clWhite, false, false, {}};
    case CellPicture::Blue: return {clBlue, false, false, {}};
    case CellPicture::Green: return {clGreen, false, false, {}};
    case CellPicture::Red: return {clRed, false, false, {}};
    case CellPicture::Yellow: return {clYellow, false, false, {}};
    case CellPicture::Gray: return {clGray, false, false, {}};
    case CellPicture::DotOnWhite: return {clWhite, true, false, {}};
    case CellPicture::DotOnBlue: return {clBlue, true, false, {}};
    case CellPicture::DotOnGreen: return {clGreen, true, false, {}};
    case CellPicture::YellowCross: return {clGray, false, true, clYellow};
    case CellPicture::RedCross: return {clGray, false, true, clRed};
    }
    return {};
}

Words Draw(const Look& look)
{
    Words words{};
    for (int v = 0; v < 20; ++v) {
        for (int u = 0; u < 20; ++u) {
            TColor c = OnRing(u, v, 0, 19) ? clBlack : look.fill;
            if (look.dot && u >= 5 && u <= 14 && v >= 5 && v <= 14) {
                c = OnRing(u, v, 5, 14) ? clBlack : clWhite;
            }
            // (1,1) … (18,18) and (19,1) … (2,18): the second diagonal starts on the ring.
            if (look.cross &&
                ((u == v && u >= 1 && u <= 18) || (u + v == 20 && v >= 1 && v <= 18))) {
                c = look.crossColor;
            }
            words[static_cast<std::size_t>(v * 20 + u)] = Word(c);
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
    const Look look = LookOf(picture);
    return ColorName(look.fill) + (look.dot ? "+dot" : "") +
           (look.cross ? "+cross " + ColorName(look.crossColor) : "");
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

bool ShowsOneOf(const PixelSurface& surface, int x, int y, const AllowedPictures& allowed)
{
    if (surface.width() != 200 || surface.height() != 200) {
        return false;
    }
    const std::uint32_t* origin = surface.bits() + (y - 1) * 20 * 200 + (x - 1) * 20;
    for (int i = 0; i < allowed.count; ++i) {
        const Words& words = Pixels(allowed.pictures[static_cast<std::size_t>(i)]);
        bool same = true;
        for (int v = 0; v < 20 && same; ++v) {
            same = std::memcmp(origin + v * 200, words.data() + v * 20,
                               20 * sizeof(std::uint32_t)) == 0;
        }
        if (same) {
            return true;
        }
    }
    return false;
}

std::string DescribeCell(const PixelSurface& surface, int x, int y)
{
    const int left = 20 * (x - 1);
    const int top = 20 * (y - 1);
    return "ring " + ColorName(surface.pixel(left, top)) + ", inside " +
           ColorName(surface.pixel(left + 2, top + 10)) + ", centre " +
           ColorName(surface.pixel(left + 9, top + 9)) + ", diagonal " +
           ColorName(surface.pixel(left + 3, top + 3));
}
