// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// PitchedLabel.h: a wrapping label that can stand its lines a set pitch apart, for a stand-in face
// whose own line gap would push the designed lines out of the label.
#pragma once

#include <QLabel>

class QPainter;
class QTextLayout;

// Lays out the text of `layout` as a label wraps it (by word, where `wrap`) in lines `width`
// pixels wide, each `pitch` pixels below the last; returns how many lines it took.
int LayOutLines(QTextLayout& layout, int width, bool wrap, int pitch);

// Draws text in box as a top-left aligned label draws it with flags, in the painter's font and
// pen; with a pitch above 0, the wrapped lines stand that many pixels apart instead of the font's
// line spacing.
void DrawLabelText(QPainter& painter, const QRect& box, int flags, const QString& text, int pitch);

class PitchedLabel : public QLabel {
public:
    using QLabel::QLabel;

    // 0, the default, draws as any label; see DrawLabelText.
    void setLinePitch(int pitch);
    int linePitch() const { return pitch_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int pitch_ = 0;
};
