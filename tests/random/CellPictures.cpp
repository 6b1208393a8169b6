// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// CellPictures.cpp: pictures as 400 pixel words, compared with the surface row by row.
#include "CellPictures.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <tuple>

#include "ColorName.h"
#include "Game.h"

namespace {

using Words = std::array<std::uint32_t, 400>;

std::uint32_t Word(TColor c)
{
    return 0xFF000000u | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
}

bool OnRing(int u, int v, int low, int high)
{
    return u == low || u == high || v == low || v == high;
}

Words Draw(const CellPicture& p)
{
    Words words{};
    for (int v = 0; v < 20; ++v) {
        for (int u = 0; u < 20; ++u) {
            TColor c = OnRing(u, v, 0, 19) ? clBlack : p.fill;
            if (p.dot && u >= 5 && u <= 14 && v >= 5 && v <= 14) {
                c = OnRing(u, v, 5, 14) ? clBlack : clWhite;
            }
            // (1,1) … (18,18) and (19,1) … (2,18): the second diagonal starts on the ring.
            if (p.cross && ((u == v && u >= 1 && u <= 18) || (u + v == 20 && v >= 1 && v <= 18))) {
                c = p.crossColor;
            }
            words[static_cast<std::size_t>(v * 20 + u)] = Word(c);
        }
    }
    return words;
}

const Words& Pixels(const CellPicture& p)
{
    static std::map<std::tuple<std::uint32_t, bool, bool, std::uint32_t>, Words> cache;
    const auto key = std::make_tuple(Word(p.fill), p.dot, p.cross, Word(p.crossColor));
    auto found = cache.find(key);
    if (found == cache.end()) {
        found = cache.emplace(key, Draw(p)).first;
    }
    return found->second;
}

CellPicture Fill(TColor c) { return {c}; }
CellPicture Dotted(TColor c) { return {c, true}; }
CellPicture Crossed(TColor c) { return {clGray, false, true, c}; }

}  // namespace

std::string CellPicture::Name() const
{
    std::string name = ColorName(fill);
    if (dot) {
        name += "+dot";
    }
    if (cross) {
        name += "+cross " + ColorName(crossColor);
    }
    return name;
}

std::vector<CellPicture> AllowedPictures(Side side, const Board& board, int x, int y, bool battle)
{
    const CellCode code = board.at(x, y);
    const bool sunk = code == CellHit && ShipSunk(board, x, y);
    if (side == Side::Player) {
        switch (code) {
        case CellEmpty: return {Fill(clBlue), Fill(clWhite), Fill(clGreen)};
        case CellMark: return {Fill(clRed), Fill(clYellow)};
        case CellShip: return {Fill(clGray)};
        case CellMiss: return {Dotted(clBlue), Dotted(clWhite), Dotted(clGreen)};
        case CellHit: return {sunk ? Fill(clRed) : Crossed(clYellow)};
        default: return {};
        }
    }
    if (!battle) {
        // The last game's picture stays on the hidden board until the next reveal.
        return {Fill(clBlue), Dotted(clBlue), Fill(clYellow), Crossed(clRed)};
    }
    switch (code) {
    case CellEmpty:
    case CellShip: return {Fill(clBlue)};
    case CellMiss: return {Dotted(clBlue)};
    case CellHit: return {sunk ? Fill(clYellow) : Crossed(clRed)};
    default: return {};
    }
}

bool ShowsOneOf(const PixelSurface& surface, int x, int y, const std::vector<CellPicture>& allowed)
{
    if (surface.width() != 200 || surface.height() != 200) {
        return false;
    }
    const std::uint32_t* origin = surface.bits() + (y - 1) * 20 * 200 + (x - 1) * 20;
    for (const CellPicture& picture : allowed) {
        const Words& words = Pixels(picture);
        bool same = true;
        for (int v = 0; v < 20 && same; ++v) {
            same = std::memcmp(origin + v * 200, words.data() + v * 20, 20 * sizeof(std::uint32_t)) == 0;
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
