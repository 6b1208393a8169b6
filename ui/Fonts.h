// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fonts.h: the window fonts, with substitutes that carry Cyrillic and keep the pixel sizes.
#pragma once

#include <QFont>

// "MS Sans Serif" 11 px regular, else Liberation Sans, else the first of the faces that fontconfig
// offers for Liberation Sans that can draw the captions, else the system's sans-serif.
QFont WindowFont();
// "Times New Roman" 19 px bold, else Liberation Serif, else the first of fontconfig's faces for it
// that can draw the captions, else the system's serif.
QFont PromptFont();

// Whether the font is one of the named faces the window's layout was drawn for, rather than a
// stand-in that fontconfig offered.
bool IsLayoutFace(const QFont& font);
