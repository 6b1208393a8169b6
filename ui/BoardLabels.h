// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// BoardLabels.h: the column letters over the boards, one spelling for the labels that show them
// and for the names a screen reader reads of the cells.
#pragma once

#include <QString>

// The caption of the letter rows over both boards, spaced so that each letter stands over its
// column.
inline const QString ColumnLetters =
    QStringLiteral("А    Б    В    Г    Д    Е    Ж    З    И    К");

// The letter of column x, 1 to 10, as ColumnLetters shows it.
inline QString ColumnLetter(int x)
{
    return QString(ColumnLetters).remove(QLatin1Char(' ')).mid(x - 1, 1);
}
