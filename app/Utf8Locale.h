// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Utf8Locale.h: the environment's locale as the C library sets it, and its character type made
// UTF-8 before Qt looks at it.
#pragma once

#include <string>

// The code set of the character type that the environment selects (LC_ALL, else LC_CTYPE, else
// LANG), as a program that sets its whole locale from the environment gets it: "UTF-8", "KOI8-R",
// or the C locale's "ANSI_X3.4-1968" where the C library cannot set that locale (not generated,
// misspelt, too long), since it then keeps the C locale for every category.
std::string EnvironmentCodeset();

// Qt depends on a UTF-8 character type: from 6.5 on it switches to one itself and warns of it in
// four lines on every start, and before 6.5 it hands the window's title to Xlib in UTF-8 bytes
// that a C or KOI8-R character type misreads. The same switch made beforehand, through the
// environment that Qt reads, leaves nothing to warn of on any version: a locale that cannot be
// set, or C or POSIX (as in containers and minimal systems), becomes C.UTF-8; another code set,
// the same locale in UTF-8 (ru_RU.KOI8-R, ru_RU.UTF-8) where it is generated, else C.UTF-8. Only
// the character type changes, and nothing at all where no UTF-8 locale is generated.
void MakeCharacterTypeUtf8();
