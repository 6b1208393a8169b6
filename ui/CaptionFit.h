// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// CaptionFit.h: the labels' letters kept inside the labels where the font is a stand-in that is
// wider than the faces the layout was drawn for, or sets its letters lower.
#pragma once

#include <QFont>
#include <QList>
#include <QSize>
#include <QString>

class QLabel;
class QWidget;

// A caption and the box of the label that shows it, laid out from the box's top-left corner.
struct Caption {
    QString text;
    QSize box;
    bool wrap = false;
};

// A font under which the captions' letters lie inside their boxes, once raised by lift pixels.
struct FittedFont {
    QFont font;
    int lift = 0;
};

// The font itself, lifted as little as need be, where that fits; else the font narrowed by the
// least that fits (the widest stretch). Where no stretch fits, the narrowest tried, unlifted.
FittedFont FitCaptions(const QFont& font, const QList<Caption>& captions);

// Fits the labels under client that show the client's font to their present sizes, and the
// prompt, with its own font, to its present size as it will show promptText.
void FitLabelFonts(QWidget* client, QLabel* prompt, const QString& promptText);
