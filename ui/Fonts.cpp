// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fonts.cpp: font families in order of preference, sizes in pixels.
#include "Fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

// Asked for a family that is not installed, Qt runs a fallback search that has fontconfig sort
// every font on the system, twice for each script shown. The first of our families that is
// installed is the font Qt would settle on anyway, so it is asked for by name alone.
QStringList InstalledFirst(const QStringList& families)
{
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : families) {
        if (installed.contains(family, Qt::CaseInsensitive)) {
            return {family};
        }
    }
    return families;
}

QFont PixelFont(const QStringList& families, int pixelSize, bool bold)
{
    QFont font;
    font.setFamilies(InstalledFirst(families));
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
