// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Title.h: the name players see on the window and its message box, set once in the build.
#pragma once

#include <QString>

inline QString GameTitle()
{
    return QStringLiteral(ZALPORAMA_TITLE);
}
