// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// LocalText.cpp: the conversions by iconv, UTF-8 passed through as it is.
#include "LocalText.h"

#include <cerrno>
#include <strings.h>
#include <utility>

#include <iconv.h>

#include <QList>

namespace {

// Converts all of input from one code set to the other; nothing where the input holds a
// character that the target lacks, or where iconv knows either code set not.
std::optional<QByteArray> Convert(const char* to, const char* from, const QByteArray& input)
{
    const iconv_t converter = iconv_open(to, from);
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        return std::nullopt;
    }
    QByteArray output;
    QByteArray in = input;
    char* inPointer = in.data();
    std::size_t inLeft = static_cast<std::size_t>(in.size());
    bool complete = true;
    while (inLeft > 0) {
        char buffer[256];
        char* outPointer = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t done = iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft);
        output.append(buffer, static_cast<qsizetype>(sizeof buffer - outLeft));
        if (done == static_cast<std::size_t>(-1) && errno != E2BIG) {
            complete = false;
            break;
        }
    }
    if (complete) {
        // A code set that shifts between states returns to the initial one.
        char buffer[16];
        char* outPointer = buffer;
        std::size_t outLeft = sizeof buffer;
        complete = iconv(converter, nullptr, nullptr, &outPointer, &outLeft) !=
                   static_cast<std::size_t>(-1);
        output.append(buffer, static_cast<qsizetype>(sizeof buffer - outLeft));
    }
    iconv_close(converter);
    if (!complete) {
        return std::nullopt;
    }
    return output;
}

}  // namespace

LocalText::LocalText(std::string codeset)
    : codeset_(std::move(codeset)),
      utf8_(strcasecmp(codeset_.c_str(), "UTF-8") == 0 || strcasecmp(codeset_.c_str(), "utf8") == 0)
{
}

std::optional<QByteArray> LocalText::Exactly(const QString& text) const
{
    if (utf8_) {
        return text.toUtf8();
    }
    return Convert(codeset_.c_str(), "UTF-8", text.toUtf8());
}

QByteArray LocalText::AsFarAsShown(const QString& text) const
{
    if (const auto whole = Exactly(text)) {
        return *whole;
    }
    QByteArray shown;
    for (const char32_t character : text.toUcs4()) {
        const auto one = Exactly(QString::fromUcs4(&character, 1));
        shown += one ? *one : QByteArray("?");
    }
    return shown;
}

QString LocalText::Read(const QByteArray& bytes) const
{
    if (!utf8_) {
        if (const auto utf8 = Convert("UTF-8", codeset_.c_str(), bytes)) {
            return QString::fromUtf8(*utf8);
        }
    }
    return QString::fromUtf8(bytes);
}
