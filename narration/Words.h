// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Words.h: the words a player hears for a cell and what it shows, and the column letters, spelled
// once for the labels over the boards and for those words.
#pragma once

#include <string>

#include "CellStatus.h"
#include "Side.h"

// The caption of the letter rows over both boards, spaced so that each letter stands over its
// column. UTF-8, as every text here.
inline const std::string ColumnLetters = "А    Б    В    Г    Д    Е    Ж    З    И    К";

// The letter of column x, 1 to 10, as ColumnLetters shows it.
std::string ColumnLetter(int x);
// The cell (x, y) as the labels name it: "Б1".
std::string CellWords(int x, int y);

// What a player hears of a cell: the preview is not told, since it follows the pointer and the
// cell under the pointer would always be its own first deck; the cell under it is told instead.
enum class Heard { Unknown, Empty, Ship, Miss, Wounded, Sunk };
Heard HeardOf(CellStatus status);
std::string HeardWord(Heard heard);

// The reader of a side's board: the player owns the left one and only shoots at the right one.
Reader ReaderOf(Side side);
