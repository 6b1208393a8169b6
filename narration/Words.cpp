// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Words.cpp: the letters of the columns and the words of a cell's state.
#include "Words.h"

#include <vector>

// The caption is split on the first call only; later calls index the kept list.
std::string ColumnLetter(int x)
{
    // Each letter is two bytes of UTF-8; the spaces between them are one.
    static const std::vector<std::string> letters = [] {
        std::vector<std::string> found;
        for (std::size_t i = 0; i < ColumnLetters.size();) {
            if (ColumnLetters[i] == ' ') {
                ++i;
                continue;
            }
            std::size_t end = i + 1;
            // UTF-8 continuation bytes have the form 10xxxxxx, so for "А" (D0 90) the scan starts
            // at D0, passes 90 and stops at the space.
            while (end < ColumnLetters.size() && (ColumnLetters[end] & 0xC0) == 0x80) {
                ++end;
            }
            found.push_back(ColumnLetters.substr(i, end - i));
            i = end;
        }
        return found;
    }();
    // Columns count from 1; 0 or 11 gives an empty string, which leaves CellWords with the row
    // number alone.
    return x >= 1 && x <= static_cast<int>(letters.size())
               ? letters[static_cast<std::size_t>(x - 1)]
               : std::string();
}

std::string CellWords(int x, int y)
{
    return ColumnLetter(x) + std::to_string(y);
}

Heard HeardOf(CellStatus status)
{
    switch (status) {
    case CellStatus::Unknown: return Heard::Unknown;
    case CellStatus::Empty:
    // Narrator compares Heard values, so a preview moving over empty cells registers no change.
    case CellStatus::Preview: return Heard::Empty;
    case CellStatus::Ship: return Heard::Ship;
    case CellStatus::Miss: return Heard::Miss;
    case CellStatus::Wounded: return Heard::Wounded;
    case CellStatus::Sunk: return Heard::Sunk;
    }
    return Heard::Unknown;
}

// The words carry no capital or full stop because Narrator sets them inside its sentences and
// punctuates there.
std::string HeardWord(Heard heard)
{
    switch (heard) {
    case Heard::Unknown: return "неизвестно";
    case Heard::Empty: return "пусто";
    case Heard::Ship: return "корабль";
    case Heard::Miss: return "промах";
    case Heard::Wounded: return "ранен";
    case Heard::Sunk: return "убит";
    }
    return {};
}

// Narrator::HeardAt hands this to StatusOf; it depends on the side alone, not on the stage of the
// game.
Reader ReaderOf(Side side)
{
    return side == Side::Player ? Reader::Owner : Reader::Opponent;
}
