// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fonts.h: the window fonts, with substitutes that carry Cyrillic and keep the pixel sizes.
#pragma once

#include <QFont>

// "MS Sans Serif" 11 px regular, else Liberation Sans.
QFont WindowFont();
// "Times New Roman" 19 px bold, else Liberation Serif.
QFont PromptFont();
