// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Utf8Locale.h: the C locale's character type made UTF-8 before Qt looks at it.
#pragma once

// Where no locale is chosen (C or POSIX, as in containers and minimal systems), Qt from 6.5 on
// switches the character type to C.UTF-8 itself and warns of it in four lines on every start.
// The same switch made beforehand, through the environment that Qt reads, leaves nothing to warn
// of. A locale that the user chose is kept as it is, and so is Qt's warning where it is not UTF-8.
void MakeCLocaleUtf8();
