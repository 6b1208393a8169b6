// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// LocalText.h: text to and from the terminal in the code set of the user's locale, which Qt 6,
// whose local 8-bit encoding is always UTF-8, does not convert to.
#pragma once

#include <optional>
#include <string>

#include <QByteArray>
#include <QString>

class LocalText {
public:
    // In the code set that EnvironmentCodeset() names.
    explicit LocalText(std::string codeset);

    // The text in the code set, or nothing where it holds a character that the code set lacks.
    std::optional<QByteArray> Exactly(const QString& text) const;
    // The text in the code set, each character it lacks shown as "?".
    QByteArray AsFarAsShown(const QString& text) const;
    // Bytes in the code set (an argument), as text.
    QString Read(const QByteArray& bytes) const;

private:
    std::string codeset_;
    bool utf8_;
};
