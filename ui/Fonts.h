// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fonts.h: the window fonts, with substitutes that carry Cyrillic and keep the pixel sizes.
#pragma once

#include <QFont>

// "MS Sans Serif" 11 px regular, else Liberation Sans, else the face that fontconfig offers for
// Liberation Sans.
QFont WindowFont();
// "Times New Roman" 19 px bold, else Liberation Serif, else fontconfig's face for it.
QFont PromptFont();

// Whether the font is one of the named faces the window's layout was drawn for, rather than a
// stand-in that fontconfig offered.
bool IsLayoutFace(const QFont& font);
