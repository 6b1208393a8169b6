// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// PitchedLabel.cpp: the lines laid out by word, as a label wraps them, and placed at the pitch.
#include "PitchedLabel.h"

#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

// Draws label text with a chosen distance between line tops. The paint handler passes the label's
// font, flags and contents box to DrawLabelText, which has LayOutLines place the lines before it
// paints them. At both levels a pitch of 0 or less falls back to Qt's own drawing.
int LayOutLines(QTextLayout& layout, int width, bool wrap, int pitch)
{
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // Tops count from 0: at pitch 13 the third line sits at y = 26, whatever its font height.
        line.setPosition(QPointF(0, lines * pitch));
        ++lines;
    }
    layout.endLayout();
    return lines;
}

void DrawLabelText(QPainter& painter, const QRect& box, int flags, const QString& text, int pitch)
{
    if (pitch <= 0) {
        painter.drawText(box, flags, text);
        return;
    }
    // The device makes the text measure at the resolution it is painted at.
    QTextLayout layout(text, painter.font(), painter.device());
    // Only the wrap bit of the flags matters here; LayOutLines fixes the alignment at top left.
    LayOutLines(layout, box.width(), (flags & Qt::TextWordWrap) != 0, pitch);
    layout.draw(&painter, box.topLeft());
}

void PitchedLabel::setLinePitch(int pitch)
{
    if (pitch != pitch_) {
        pitch_ = pitch;
        update();
    }
}

void PitchedLabel::paintEvent(QPaintEvent* event)
{
    if (pitch_ <= 0) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    // QLabel's own painting is skipped on this path, so the frame must be drawn here.
    drawFrame(&painter);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    const int flags = int(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
    DrawLabelText(painter, contentsRect(), flags, text(), pitch_);
}
