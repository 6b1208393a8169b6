// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// CaptionFit.cpp: the letters are found by drawing each caption as its label draws it, so that
// bearings, hinting and line spacing count as they will on screen.
#include "CaptionFit.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRect>
#include <QTextLayout>
#include <QWidget>

#include "Fonts.h"
#include "PitchedLabel.h"

namespace {

// Narrower than this a face is no longer worth reading.
constexpr int NarrowestStretch = 60;
// Room around the laid-out text for letters that reach past their advance.
constexpr int Margin = 8;

int Flags(const Caption& caption)
{
    return Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip | (caption.wrap ? Qt::TextWordWrap : 0);
}

// The lines a caption takes: a wrapped one is broken by word at its box's width, as a label does.
int Lines(const QFont& font, const Caption& caption)
{
    if (!caption.wrap) {
        return 1;
    }
    QTextLayout layout(caption.text, font);
    return LayOutLines(layout, caption.box.width(), true, 0);
}

// The pixels a caption's letters cover, relative to the top-left corner of its box, with its
// wrapped lines at the face's spacing or at the designed pitch.
QRect Ink(const QFont& font, const Caption& caption, bool designedPitch)
{
    const int pitch = designedPitch ? DesignedPitch(caption) : 0;
    const QRect box(QPoint(0, 0), caption.box);
    const QRect laidOut = QFontMetrics(font).boundingRect(box, Flags(caption), caption.text);
    const int pitched = pitch * Lines(font, caption);
    const QRect canvas =
        (box | laidOut | QRect(0, 0, 1, pitched)).adjusted(-Margin, -Margin, Margin, Margin);
    QImage image(canvas.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.translate(-canvas.topLeft());
    painter.setFont(font);
    painter.setPen(Qt::white);
    DrawLabelText(painter, box, Flags(caption), caption.text, pitch);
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

// How the captions lie under a font, their wrapped lines spaced either way: whether each keeps
// inside its box's width on no more than its designed lines (what narrowing can mend), whether each
// takes exactly those lines, and the least lift that puts every caption's letters inside its box's
// height, where one does.
struct Fit {
    bool narrowEnough = true;
    bool designedLines = true;
    std::optional<int> lift;

    bool Fits() const { return narrowEnough && designedLines && lift.has_value(); }
};

Fit Measure(const QFont& font, const QList<Caption>& captions, bool designedPitch)
{
    Fit fit;
    int least = 0;
    int most = std::numeric_limits<int>::max();
    for (const Caption& caption : captions) {
        const int lines = Lines(font, caption);
        fit.designedLines = fit.designedLines && lines == caption.lines;
        const QRect ink = Ink(font, caption, designedPitch);
        const bool tooWide =
            !ink.isNull() && (ink.left() < 0 || ink.right() >= caption.box.width());
        fit.narrowEnough = fit.narrowEnough && lines <= caption.lines && !tooWide;
        if (!ink.isNull()) {
            least = std::max(least, ink.bottom() - (caption.box.height() - 1));
            most = std::min(most, ink.top());
        }
    }
    if (least <= most) {
        fit.lift = least;
    }
    return fit;
}

// The spacings to try: the face's own, then, where a caption has more than one line, the designed
// pitch.
std::vector<bool> Spacings(const QList<Caption>& captions)
{
    const bool wrapped = std::any_of(captions.cbegin(), captions.cend(),
                                     [](const Caption& caption) { return caption.lines > 1; });
    if (!wrapped) {
        return {false};
    }
    return {false, true};
}

QFont Stretched(QFont font, int stretch)
{
    font.setStretch(stretch);
    return font;
}

// The widest stretch under which the captions fit, where one does, found by halving: narrower
// never makes a caption wider nor puts it on more lines.
std::optional<FittedFont> Narrowed(const QFont& font, const QList<Caption>& captions,
                                   bool designedPitch)
{
    int fitting = NarrowestStretch - 1;
    int failing = 100;
    while (failing - fitting > 1) {
        const int middle = (fitting + failing) / 2;
        if (Measure(Stretched(font, middle), captions, designedPitch).narrowEnough) {
            fitting = middle;
        } else {
            failing = middle;
        }
    }
    if (fitting < NarrowestStretch) {
        return std::nullopt;
    }
    const QFont narrowed = Stretched(font, fitting);
    const Fit fit = Measure(narrowed, captions, designedPitch);
    if (!fit.Fits()) {
        return std::nullopt;
    }
    return FittedFont{narrowed, *fit.lift, designedPitch};
}

// A caption whose letters stand apart by runs of spaces, as the column letters over the boards.
bool IsSpreadRow(const Caption& caption)
{
    return caption.text.contains(QStringLiteral("  "));
}

QFont Spaced(QFont font, int quarterPixels)
{
    font.setWordSpacing(quarterPixels / 4.0);
    return font;
}

// A face narrower than the layout's would draw the spread rows short of their boxes, the last
// letters over the columns before theirs: its spaces are widened until the rows fill their boxes
// as the layout's faces do, by the most that keeps every caption inside its box (in quarter
// pixels, found by halving: wider spaces never narrow a caption).
QFont Spread(const FittedFont& fitted, const QList<Caption>& captions)
{
    const auto fills = [&](const QFont& font) {
        const QFontMetricsF metrics(font);
        for (const Caption& caption : captions) {
            if (IsSpreadRow(caption) &&
                metrics.horizontalAdvance(caption.text) > caption.box.width()) {
                return false;
            }
        }
        return Measure(font, captions, fitted.designedPitch).narrowEnough;
    };
    if (std::none_of(captions.cbegin(), captions.cend(), IsSpreadRow)) {
        return fitted.font;
    }
    constexpr int WidestQuarters = 16;
    int fitting = 0;
    int failing = WidestQuarters + 1;
    while (failing - fitting > 1) {
        const int middle = (fitting + failing) / 2;
        if (fills(Spaced(fitted.font, middle))) {
            fitting = middle;
        } else {
            failing = middle;
        }
    }
    return fitting == 0 ? fitted.font : Spaced(fitted.font, fitting);
}

// The first of the fits that FitCaptions tries.
FittedFont FirstFit(const QFont& font, const QList<Caption>& captions)
{
    const std::vector<bool> spacings = Spacings(captions);
    for (const bool designedPitch : spacings) {
        const Fit fit = Measure(font, captions, designedPitch);
        if (fit.Fits()) {
            return {font, *fit.lift, designedPitch};
        }
    }
    for (const bool designedPitch : spacings) {
        if (const auto narrowed = Narrowed(font, captions, designedPitch)) {
            return *narrowed;
        }
    }
    return {font, 0, false};
}

}  // namespace

int DesignedPitch(const Caption& caption)
{
    return caption.box.height() / std::max(1, caption.lines);
}

FittedFont FitCaptions(const QFont& font, const QList<Caption>& captions)
{
    FittedFont fitted = FirstFit(font, captions);
    fitted.font = Spread(fitted, captions);
    return fitted;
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

void FitLabelFonts(QWidget* client, PitchedLabel* prompt, const QString& promptText,
                   int promptLines)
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
        const Caption caption{promptText, prompt->size(), prompt->wordWrap(), promptLines};
        const FittedFont fitted = FitCaptions(prompt->font(), {caption});
        Apply(fitted, prompt, {prompt});
        prompt->setLinePitch(fitted.designedPitch ? DesignedPitch(caption) : 0);
    }
}
