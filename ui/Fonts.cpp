// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fonts.cpp: font families in order of preference, sizes in pixels.
#include "Fonts.h"

#include <QStringList>

namespace {

QFont PixelFont(const QStringList& families, int pixelSize, bool bold)
{
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferMatch);
    return font;
}

}  // namespace

QFont WindowFont()
{
    return PixelFont({"MS Sans Serif", "Liberation Sans"}, 11, false);
}

QFont PromptFont()
{
    return PixelFont({"Times New Roman", "Liberation Serif"}, 19, true);
}
