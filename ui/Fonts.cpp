// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fonts.cpp: font families in order of preference, sizes in pixels, stand-ins from fontconfig.
#include "Fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

namespace {

// The first of the families that is installed; where none is, the face that fontconfig offers
// in place of the last, a Liberation face. Its aliases rank the faces that share Liberation's
// metrics first (for Liberation Sans: Arimo, Nimbus Sans; for Liberation Serif: Tinos, Nimbus
// Roman), while "MS Sans Serif", a name they do not know, would get fontconfig's default face,
// whatever its width. The face found is then asked for by name: asked for a family that is not
// installed, Qt runs a fallback search that has fontconfig sort every font on the system, twice
// for each script shown.
QString Family(const QStringList& families, int pixelSize, bool bold)
{
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : families) {
        if (installed.contains(family, Qt::CaseInsensitive)) {
            return family;
        }
    }
    QFont wanted(families.constLast());
    wanted.setPixelSize(pixelSize);
    wanted.setBold(bold);
    return QFontInfo(wanted).family();
}

QFont PixelFont(const QStringList& families, int pixelSize, bool bold)
{
    QFont font;
    font.setFamilies({Family(families, pixelSize, bold)});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferMatch);
    return font;
}

const QStringList WindowFamilies{"MS Sans Serif", "Liberation Sans"};
const QStringList PromptFamilies{"Times New Roman", "Liberation Serif"};

}  // namespace

bool IsLayoutFace(const QFont& font)
{
    const QString family = font.families().value(0, font.family());
    return WindowFamilies.contains(family) || PromptFamilies.contains(family);
}

QFont WindowFont()
{
    return PixelFont(WindowFamilies, 11, false);
}

QFont PromptFont()
{
    return PixelFont(PromptFamilies, 19, true);
}
