// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Utf8Locale.cpp: the environment's locale asked of the C library, as Qt will ask it.
#include "Utf8Locale.h"

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include <langinfo.h>

namespace {

// What setlocale(LC_ALL, "") gives: the character type's name and its code set, the C locale's
// where the environment's locale cannot be set as a whole. The process is left in the C locale,
// as it started, for Qt to set it again.
struct CharacterType {
    bool settable;
    std::string name;
    std::string codeset;
};

CharacterType EnvironmentCharacterType()
{
    CharacterType type{std::setlocale(LC_ALL, "") != nullptr, "C", ""};
    if (type.settable) {
        type.name = std::setlocale(LC_CTYPE, nullptr);
    }
    type.codeset = nl_langinfo(CODESET);
    std::setlocale(LC_ALL, "C");
    return type;
}

// As Qt tells UTF-8: by either spelling, in any case.
bool IsUtf8(const std::string& codeset)
{
    return strcasecmp(codeset.c_str(), "UTF-8") == 0 || strcasecmp(codeset.c_str(), "utf8") == 0;
}

bool CanSetCharacterType(const std::string& name)
{
    const bool can = std::setlocale(LC_CTYPE, name.c_str()) != nullptr;
    std::setlocale(LC_CTYPE, "C");
    return can;
}

// The locale's UTF-8 form, as Qt makes it: the name without its code set and modifier
// ("ru_RU.KOI8-R" → "ru_RU.UTF-8", "de_DE@euro" → "de_DE.UTF-8"); C.UTF-8 for C and POSIX, or
// where that form is not generated; empty where neither is.
std::string Utf8Form(const CharacterType& type)
{
    if (type.name != "C" && type.name != "POSIX") {
        const std::string form = type.name.substr(0, type.name.find_first_of(".@")) + ".UTF-8";
        if (CanSetCharacterType(form)) {
            return form;
        }
    }
    return CanSetCharacterType("C.UTF-8") ? "C.UTF-8" : "";
}

}  // namespace

std::string EnvironmentCodeset()
{
    return EnvironmentCharacterType().codeset;
}

void MakeCharacterTypeUtf8()
{
    const CharacterType type = EnvironmentCharacterType();
    if (type.settable && IsUtf8(type.codeset)) {
        return;
    }
    const std::string form = Utf8Form(type);
    if (form.empty()) {
        return;
    }
    // LC_ALL overrides every category, so where it is set it is what must change. Where the
    // locale cannot be set as a whole, the C library keeps C for every category: LC_ALL then says
    // so, with the character type in UTF-8, and the locale can be set.
    const char* all = std::getenv("LC_ALL");
    const bool whole = !type.settable || (all != nullptr && *all != '\0');
    setenv(whole ? "LC_ALL" : "LC_CTYPE", form.c_str(), 1);
}
