// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// CaptionFit.h: the labels' letters kept inside the labels, on their designed lines, where the font
// is a stand-in that is wider than the faces the layout was drawn for, sets its letters lower, or
// spaces its lines wider.
#pragma once

#include <QFont>
#include <QList>
#include <QSize>
#include <QString>

class QLabel;
class QWidget;
class PitchedLabel;

// A caption and the box of the label that shows it, laid out from the box's top-left corner, on
// the number of lines it was designed for.
struct Caption {
    QString text;
    QSize box;
    bool wrap = false;
    int lines = 1;
};

// A caption's lines placed as its box was designed: its height shared equally between them.
int DesignedPitch(const Caption& caption);

// A font under which the captions' letters lie inside their boxes, on their designed lines, once
// raised by lift pixels and moved right by shift; with designedPitch, wrapped lines stand at their
// DesignedPitch, else at the font's own line spacing.
struct FittedFont {
    QFont font;
    int lift = 0;
    bool designedPitch = false;
    int shift = 0;
};

// In this order, the first that fits: the font itself, lifted as little as need be; the same with
// its wrapped lines at their designed pitch, for a face that spaces its lines wider; the font
// narrowed by the least that fits (the widest stretch), spaced either way; where the face cannot
// be narrowed so (a bitmap strike), the spaces of the rows of letters narrowed. Where nothing fits
// all captions, the fit of those that fit on their own, which the others then show in; where none
// does, the font as it is. Rows of letters spread by spaces then fill their boxes, should the face
// be narrower.
FittedFont FitCaptions(const QFont& font, const QList<Caption>& captions);

// Fits the labels under client that show the client's font to their present sizes, and the
// prompt, with its own font, to its present size as it will show promptText on promptLines lines.
void FitLabelFonts(QWidget* client, PitchedLabel* prompt, const QString& promptText,
                   int promptLines);
