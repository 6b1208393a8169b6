// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// CaptionFit.cpp: the letters are found by drawing each caption as a label draws it, so that
// bearings, hinting and line spacing count as they will on screen.
#include "CaptionFit.h"

#include <algorithm>
#include <limits>
#include <optional>

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRect>
#include <QWidget>

#include "Fonts.h"

namespace {

// Narrower than this a face is no longer worth reading.
constexpr int NarrowestStretch = 60;
// Room around the laid-out text for letters that reach past their advance.
constexpr int Margin = 8;

int Flags(const Caption& caption)
{
    return Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip | (caption.wrap ? Qt::TextWordWrap : 0);
}

// The pixels a caption's letters cover, relative to the top-left corner of its box.
QRect Ink(const QFont& font, const Caption& caption)
{
    const QRect box(QPoint(0, 0), caption.box);
    const QRect laidOut = QFontMetrics(font).boundingRect(box, Flags(caption), caption.text);
    const QRect canvas = (box | laidOut).adjusted(-Margin, -Margin, Margin, Margin);
    QImage image(canvas.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.translate(-canvas.topLeft());
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(box, Flags(caption), caption.text);
    painter.end();
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(row[x]) != 0) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink.translated(canvas.topLeft());
}

// The least lift under which every caption's letters lie inside its box, if there is one.
std::optional<int> Lift(const QFont& font, const QList<Caption>& captions)
{
    int least = 0;
    int most = std::numeric_limits<int>::max();
    for (const Caption& caption : captions) {
        const QRect ink = Ink(font, caption);
        if (ink.isNull()) {
            continue;
        }
        if (ink.left() < 0 || ink.right() >= caption.box.width()) {
            return std::nullopt;
        }
        least = std::max(least, ink.bottom() - (caption.box.height() - 1));
        most = std::min(most, ink.top());
    }
    return least <= most ? std::optional<int>(least) : std::nullopt;
}

QFont Stretched(QFont font, int stretch)
{
    font.setStretch(stretch);
    return font;
}

}  // namespace

FittedFont FitCaptions(const QFont& font, const QList<Caption>& captions)
{
    if (const auto lift = Lift(font, captions)) {
        return {font, *lift};
    }
    // The widest stretch that fits, found by halving: narrower never makes a caption wider.
    int fitting = NarrowestStretch - 1;
    int failing = 100;
    std::optional<int> fittingLift;
    while (failing - fitting > 1) {
        const int middle = (fitting + failing) / 2;
        if (const auto lift = Lift(Stretched(font, middle), captions)) {
            fitting = middle;
            fittingLift = lift;
        } else {
            failing = middle;
        }
    }
    if (!fittingLift) {
        return {Stretched(font, NarrowestStretch), 0};
    }
    return {Stretched(font, fitting), *fittingLift};
}

namespace {

void Apply(const FittedFont& fitted, QWidget* fontOwner, const QList<QLabel*>& labels)
{
    if (fitted.font != fontOwner->font()) {
        fontOwner->setFont(fitted.font);
    }
    if (fitted.lift != 0) {
        for (QLabel* label : labels) {
            // A label lays its text out from the top of its contents: a negative margin raises it.
            // Margins that follow the safe area would be kept at 0 or more.
            label->setAttribute(Qt::WA_ContentsMarginsRespectsSafeArea, false);
            label->setContentsMargins(0, -fitted.lift, 0, 0);
        }
    }
}

// The labels under client that show its font, and their captions, each caption once.
void GatherWindowFontLabels(QWidget* client, const QLabel* prompt, QList<QLabel*>& labels,
                            QList<Caption>& captions)
{
    for (QLabel* label : client->findChildren<QLabel*>()) {
        if (label == prompt || label->text().isEmpty() || label->testAttribute(Qt::WA_SetFont)) {
            continue;
        }
        labels << label;
        const Caption caption{label->text(), label->size()};
        const auto same = [&caption](const Caption& other) {
            return other.text == caption.text && other.box == caption.box;
        };
        if (std::none_of(captions.cbegin(), captions.cend(), same)) {
            captions << caption;
        }
    }
}

}  // namespace

void FitLabelFonts(QWidget* client, QLabel* prompt, const QString& promptText)
{
    // The faces the layout was drawn for fit it as they are; measuring them would only cost
    // start-up time.
    if (!IsLayoutFace(client->font())) {
        QList<QLabel*> labels;
        QList<Caption> captions;
        GatherWindowFontLabels(client, prompt, labels, captions);
        Apply(FitCaptions(client->font(), captions), client, labels);
    }
    if (!IsLayoutFace(prompt->font())) {
        const Caption caption{promptText, prompt->size(), prompt->wordWrap()};
        Apply(FitCaptions(prompt->font(), {caption}), prompt, {prompt});
    }
}
