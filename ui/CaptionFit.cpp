// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// CaptionFit.cpp: the letters are found by drawing each caption as its label draws it, so that
// bearings, hinting and line spacing count as they will on screen.
#include "CaptionFit.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include <QEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRect>
#include <QRegularExpression>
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
// inside its box's width on no more than its designed lines (what narrowing can mend), once moved
// right by the least shift that brings every caption's first letter inside its box (a face whose
// first letter reaches left of its advance); whether each takes exactly those lines; and the least
// lift that puts every caption's letters inside its box's height, where one does.
struct Fit {
    bool narrowEnough = true;
    bool designedLines = true;
    int shift = 0;
    std::optional<int> lift;

    bool Fits() const { return narrowEnough && designedLines && lift.has_value(); }
};

Fit Measure(const QFont& font, const QList<Caption>& captions, bool designedPitch)
{
    Fit fit;
    int least = 0;
    int most = std::numeric_limits<int>::max();
    int room = std::numeric_limits<int>::max();
    for (const Caption& caption : captions) {
        const int lines = Lines(font, caption);
        fit.designedLines = fit.designedLines && lines == caption.lines;
        fit.narrowEnough = fit.narrowEnough && lines <= caption.lines;
        const QRect ink = Ink(font, caption, designedPitch);
        if (!ink.isNull()) {
            fit.shift = std::max(fit.shift, -ink.left());
            room = std::min(room, caption.box.width() - 1 - ink.right());
            least = std::max(least, ink.bottom() - (caption.box.height() - 1));
            most = std::min(most, ink.top());
        }
    }
    fit.narrowEnough = fit.narrowEnough && fit.shift <= room;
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

// A stretch narrows the outlines of a scalable face; a face of bitmap strikes draws each at its one
// width whatever the stretch.
bool Scalable(const QFont& font)
{
    const QFontInfo info(font);
    return QFontDatabase::isSmoothlyScalable(info.family(), info.styleName());
}

// The widest stretch under which the captions fit, where one does, found by halving: narrower
// never makes a caption wider nor puts it on more lines.
std::optional<FittedFont> Narrowed(const QFont& font, const QList<Caption>& captions,
                                   bool designedPitch)
{
    if (!Scalable(font)) {
        return std::nullopt;
    }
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
    return FittedFont{narrowed, *fit.lift, designedPitch, fit.shift};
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

// Whether the spread rows reach no further than their boxes and every caption fits.
bool FillsAndFits(const QFont& font, const QList<Caption>& captions, bool designedPitch)
{
    const QFontMetricsF metrics(font);
    for (const Caption& caption : captions) {
        if (IsSpreadRow(caption) && metrics.horizontalAdvance(caption.text) > caption.box.width()) {
            return false;
        }
    }
    return Measure(font, captions, designedPitch).narrowEnough;
}

// For a face too wide for the spread rows even narrowed, or one that cannot be narrowed (a bitmap
// strike): the spaces between their letters narrowed by the least (in quarter pixels, found by
// halving) that brings each row within its box, so that the letters stand over their columns.
std::optional<FittedFont> Tightened(const QFont& font, const QList<Caption>& captions,
                                    bool designedPitch)
{
    // Qt adds the word spacing once to each run of spaces, down to none of the shortest run's
    // width: narrower would run the letters together.
    qsizetype shortest = 0;
    for (const Caption& caption : captions) {
        if (IsSpreadRow(caption)) {
            for (const QString& run : caption.text.split(
                     QRegularExpression(QStringLiteral("[^ ]+")), Qt::SkipEmptyParts)) {
                shortest = shortest == 0 ? run.size() : std::min(shortest, run.size());
            }
        }
    }
    if (shortest == 0) {
        return std::nullopt;
    }
    const int narrowest =
        -static_cast<int>(4 * QFontMetricsF(font).horizontalAdvance(QString(shortest, ' ')));
    int fitting = narrowest - 1;
    int failing = 0;
    while (failing - fitting > 1) {
        const int middle = (fitting + failing) / 2;
        if (FillsAndFits(Spaced(font, middle), captions, designedPitch)) {
            fitting = middle;
        } else {
            failing = middle;
        }
    }
    if (fitting < narrowest) {
        return std::nullopt;
    }
    const QFont tightened = Spaced(font, fitting);
    const Fit fit = Measure(tightened, captions, designedPitch);
    if (!fit.Fits()) {
        return std::nullopt;
    }
    return FittedFont{tightened, *fit.lift, designedPitch, fit.shift};
}

// A face narrower than the layout's would draw the spread rows short of their boxes, the last
// letters over the columns before theirs: its spaces are widened until the rows fill their boxes
// as the layout's faces do, by the most that keeps every caption inside its box (in quarter
// pixels, found by halving: wider spaces never narrow a caption).
QFont Spread(const FittedFont& fitted, const QList<Caption>& captions)
{
    const auto fills = [&](const QFont& font) {
        return FillsAndFits(font, captions, fitted.designedPitch);
    };
    // Spaces already narrowed stay so: the face is too wide to spread.
    if (std::none_of(captions.cbegin(), captions.cend(), IsSpreadRow) ||
        fitted.font.wordSpacing() < 0) {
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

// The first of the fits that FitCaptions tries, where one fits.
std::optional<FittedFont> FirstFit(const QFont& font, const QList<Caption>& captions)
{
    const std::vector<bool> spacings = Spacings(captions);
    for (const bool designedPitch : spacings) {
        const Fit fit = Measure(font, captions, designedPitch);
        if (fit.Fits()) {
            return FittedFont{font, *fit.lift, designedPitch, fit.shift};
        }
    }
    for (const auto narrow : {Narrowed, Tightened}) {
        for (const bool designedPitch : spacings) {
            if (const auto narrowed = narrow(font, captions, designedPitch)) {
                return narrowed;
            }
        }
    }
    return std::nullopt;
}

}  // namespace

int DesignedPitch(const Caption& caption)
{
    return caption.box.height() / std::max(1, caption.lines);
}

FittedFont FitCaptions(const QFont& font, const QList<Caption>& captions)
{
    std::optional<FittedFont> fitted = FirstFit(font, captions);
    QList<Caption> fitting = captions;
    if (!fitted) {
        // A caption that fits under none of the tries does not stop the others' fit; it shows in
        // theirs.
        fitting.clear();
        for (const Caption& caption : captions) {
            if (FirstFit(font, {caption})) {
                fitting << caption;
            }
        }
        if (!fitting.isEmpty()) {
            fitted = FirstFit(font, fitting);
        }
    }
    if (!fitted) {
        return {font, 0, false};
    }
    fitted->font = Spread(*fitted, fitting);
    return *fitted;
}

namespace {

// Draws a label's caption moved right, for a face whose first letter reaches left of its advance:
// a label clips its text to its contents, which a left margin would move as well.
class ShiftedCaption : public QObject {
public:
    ShiftedCaption(QLabel* label, int shift) : QObject(label), shift_(shift)
    {
        label->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint) {
            return false;
        }
        auto* label = static_cast<QLabel*>(watched);
        QPainter painter(label);
        painter.setPen(label->palette().color(
            label->isEnabled() ? QPalette::Active : QPalette::Disabled, label->foregroundRole()));
        const int flags =
            int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0) | Qt::TextDontClip;
        const auto* pitched = dynamic_cast<const PitchedLabel*>(label);
        DrawLabelText(painter, label->contentsRect().translated(shift_, 0), flags, label->text(),
                      pitched != nullptr ? pitched->linePitch() : 0);
        return true;
    }

private:
    int shift_;
};

void Apply(const FittedFont& fitted, QWidget* fontOwner, const QList<QLabel*>& labels)
{
    if (fitted.font != fontOwner->font()) {
        fontOwner->setFont(fitted.font);
    }
    for (QLabel* label : labels) {
        if (fitted.lift != 0) {
            // A label lays its text out from the top of its contents: a negative margin raises it.
            // Margins that follow the safe area would be kept at 0 or more.
            label->setAttribute(Qt::WA_ContentsMarginsRespectsSafeArea, false);
            label->setContentsMargins(0, -fitted.lift, 0, 0);
        }
        if (fitted.shift != 0) {
            new ShiftedCaption(label, fitted.shift);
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
