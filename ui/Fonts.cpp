// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fonts.cpp: font families in order of preference, sizes in pixels, stand-ins from fontconfig that
// can draw the captions.
#include "Fonts.h"

#include <memory>

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

namespace {

// What every caption of the windows is made of: Russian words, the column letters, the row
// numbers.
const QString CaptionCharacters =
    QStringLiteral("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя0123456789");

template <typename T, void (*Destroy)(T*)> struct Deleter {
    void operator()(T* pointer) const { Destroy(pointer); }
};
using Pattern = std::unique_ptr<FcPattern, Deleter<FcPattern, FcPatternDestroy>>;
using FontSet = std::unique_ptr<FcFontSet, Deleter<FcFontSet, FcFontSetDestroy>>;
using ObjectSet = std::unique_ptr<FcObjectSet, Deleter<FcObjectSet, FcObjectSetDestroy>>;

const FcChar8* Text(const QByteArray& utf8)
{
    return reinterpret_cast<const FcChar8*>(utf8.constData());
}

// Whether a face of fontconfig's can draw the captions: scalable, since a bitmap strike keeps its
// own size and width, and holding each of their characters, so that none falls to another face.
// A symbol face, which maps the digits to ticks and crosses, holds no Cyrillic.
bool CanDraw(const FcPattern* face)
{
    FcBool scalable = FcFalse;
    FcCharSet* characters = nullptr;
    if (FcPatternGetBool(face, FC_SCALABLE, 0, &scalable) != FcResultMatch || !scalable ||
        FcPatternGetCharSet(face, FC_CHARSET, 0, &characters) != FcResultMatch) {
        return false;
    }
    for (const QChar character : CaptionCharacters) {
        if (!FcCharSetHasChar(characters, character.unicode())) {
            return false;
        }
    }
    return true;
}

QString FamilyOf(const FcPattern* face)
{
    FcChar8* family = nullptr;
    if (FcPatternGetString(face, FC_FAMILY, 0, &family) != FcResultMatch) {
        return {};
    }
    return QString::fromUtf8(reinterpret_cast<const char*>(family));
}

// Whether fontconfig has a face of the family, by its name, that can draw the captions.
bool CanDraw(const QString& family)
{
    const Pattern pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, Text(family.toUtf8()));
    const ObjectSet objects(FcObjectSetBuild(FC_SCALABLE, FC_CHARSET, nullptr));
    const FontSet faces(FcFontList(nullptr, pattern.get(), objects.get()));
    for (int i = 0; faces != nullptr && i < faces->nfont; ++i) {
        if (CanDraw(faces->fonts[i])) {
            return true;
        }
    }
    return false;
}

// The faces that fontconfig offers in place of the family, best first, as Qt asks for them when
// the family is not installed: its aliases rank the faces that share Liberation's metrics first
// (for Liberation Sans: Arimo, Nimbus Sans; for Liberation Serif: Tinos, Nimbus Roman); then
// those of the user's language, and so on through every face. The first that can draw the
// captions, or nothing.
QString StandIn(const QString& family)
{
    const Pattern pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, Text(family.toUtf8()));
    FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
    {
        // The language that fontconfig takes from the locale, which Qt adds to its own request.
        const Pattern defaults(FcPatternCreate());
        FcDefaultSubstitute(defaults.get());
        FcChar8* language = nullptr;
        if (FcPatternGetString(defaults.get(), FC_LANG, 0, &language) == FcResultMatch) {
            FcPatternAddString(pattern.get(), FC_LANG, language);
        }
    }
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultMatch;
    const FontSet faces(FcFontSort(nullptr, pattern.get(), FcFalse, nullptr, &result));
    for (int i = 0; faces != nullptr && i < faces->nfont; ++i) {
        if (CanDraw(faces->fonts[i])) {
            return FamilyOf(faces->fonts[i]);
        }
    }
    return {};
}

// The first of the families that is installed and can draw the captions; where none is, the first
// of fontconfig's stand-ins for the last family that can draw them; where none is left, the face
// that Qt takes for the generic family, whatever it draws. The face found is then asked for by
// name: asked for a family that is not installed, Qt runs a fallback search that has fontconfig
// sort every font on the system, twice for each script shown.
QString Family(const QStringList& families, const QString& generic, int pixelSize, bool bold)
{
    // Qt's own list first: it reads fontconfig's fonts once, as it would to draw the first caption.
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : families) {
        if (installed.contains(family, Qt::CaseInsensitive) && CanDraw(family)) {
            return family;
        }
    }
    if (const QString standIn = StandIn(families.constLast()); !standIn.isEmpty()) {
        return standIn;
    }
    QFont wanted(generic);
    wanted.setPixelSize(pixelSize);
    wanted.setBold(bold);
    return QFontInfo(wanted).family();
}

QFont PixelFont(const QStringList& families, const QString& generic, int pixelSize, bool bold)
{
    QFont font;
    font.setFamilies({Family(families, generic, pixelSize, bold)});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferMatch);
    // Its own, not inherited from the window's font, whose fit may change its spaces.
    font.setWordSpacing(0);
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
    return PixelFont(WindowFamilies, QStringLiteral("sans-serif"), 11, false);
}

QFont PromptFont()
{
    return PixelFont(PromptFamilies, QStringLiteral("serif"), 19, true);
}
