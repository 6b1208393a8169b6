// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// ColorName.h: the name of a board colour, for readable test logs and failure messages.
#pragma once

#include <string>

#include "Colors.h"

inline std::string ColorName(TColor color)
{
    struct Named {
        TColor color;
        const char* name;
    };
    static constexpr Named names[] = {
        {clBlack, "clBlack"},   {clWhite, "clWhite"}, {clBlue, "clBlue"}, {clRed, "clRed"},
        {clYellow, "clYellow"}, {clGreen, "clGreen"}, {clGray, "clGray"},
    };
    for (const Named& n : names) {
        if (n.color == color) {
            return n.name;
        }
    }
    return "rgb(" + std::to_string(color.r) + "," + std::to_string(color.g) + "," +
           std::to_string(color.b) + ")";
}
