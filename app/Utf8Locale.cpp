// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Utf8Locale.cpp: the environment's locale asked of the C library, as Qt will ask it.
#include "Utf8Locale.h"

#include <clocale>
#include <cstdlib>
#include <cstring>

namespace {

// The character type's locale that the environment selects: LC_ALL, else LC_CTYPE, else LANG.
bool CharacterTypeIsC()
{
    const char* chosen = std::setlocale(LC_CTYPE, "");
    const bool c =
        chosen != nullptr && (std::strcmp(chosen, "C") == 0 || std::strcmp(chosen, "POSIX") == 0);
    std::setlocale(LC_CTYPE, "C");
    return c;
}

bool HasCUtf8()
{
    const bool has = std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr;
    std::setlocale(LC_CTYPE, "C");
    return has;
}

}  // namespace

void MakeCLocaleUtf8()
{
    if (!CharacterTypeIsC() || !HasCUtf8()) {
        return;
    }
    // LC_ALL overrides every category: where it says C, C.UTF-8 is the same but for the character
    // type (and the order of characters beyond ASCII, which C leaves undefined).
    const char* all = std::getenv("LC_ALL");
    setenv(all != nullptr && *all != '\0' ? "LC_ALL" : "LC_CTYPE", "C.UTF-8", 1);
}
