// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// fonts_test.cpp: the window's labels under whatever fonts fontconfig has, as FONTCONFIG_FILE sets
// them: the faces in use, the letters over their columns, no caption clipped.
// ZALPORAMA_EXPECT_FONTS names what this run must find: "SANS|SERIF|HOW[|SERIF_HOW]", the families
// of the window font and of the prompt, and how they were fitted (the prompt as the window font
// unless SERIF_HOW says otherwise): "as drawn" (unchanged), "raised" (lifted, not narrowed),
// "narrowed" (a narrower stretch) or "spaces narrowed" (the spaces between the column letters, for
// a face that cannot be narrowed).
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>

#include "PitchedLabel.h"
#include "WindowTest.h"

namespace {

struct Expected {
    QString sans;
    QString serif;
    QString how;
    QString serifHow;
};

Expected ExpectedFonts()
{
    const QStringList parts =
        qEnvironmentVariable("ZALPORAMA_EXPECT_FONTS").split(QLatin1Char('|'));
    if (parts.size() != 3 && parts.size() != 4) {
        return {};
    }
    return {parts[0], parts[1], parts[2], parts.value(3, parts[2])};
}

// How the fit changed a label's font and place.
QString How(const QLabel* label)
{
    const int stretch = label->font().stretch();
    if (stretch != QFont::AnyStretch && stretch != QFont::Unstretched) {
        return QStringLiteral("narrowed");
    }
    if (label->font().wordSpacing() < 0) {
        return QStringLiteral("spaces narrowed");
    }
    return label->contentsMargins().top() < 0 ? QStringLiteral("raised")
                                              : QStringLiteral("as drawn");
}

// Pixels that differ from the label's background: its letters, with their antialiased edges.
int InkPixels(const QImage& image, QRgb background)
{
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ink += image.pixel(x, y) != background ? 1 : 0;
        }
    }
    return ink;
}

QImage Shown(QLabel* label)
{
    return label->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The label's caption drawn as the label draws it, in its font, colours and line pitch, but on a
// canvas with room on every side, so that nothing is cut off.
QImage Unclipped(QLabel* label)
{
    constexpr int Room = 40;
    QImage image(label->size() + QSize(2 * Room, 2 * Room), QImage::Format_RGB32);
    image.fill(label->palette().color(QPalette::Window));
    QPainter painter(&image);
    painter.setFont(label->font());
    painter.setPen(label->palette().color(QPalette::WindowText));
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const auto* pitched = dynamic_cast<const PitchedLabel*>(label);
    DrawLabelText(painter, QRect(QPoint(Room, Room), label->size()), flags | Qt::TextDontClip,
                  label->text(), pitched != nullptr ? pitched->linePitch() : 0);
    return image;
}

// The first and last rows of the image that hold ink.
QPair<int, int> InkRows(const QImage& image, QRgb background)
{
    int first = -1;
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != background) {
                first = first < 0 ? y : first;
                last = y;
                break;
            }
        }
    }
    return {first, last};
}

// The columns of the label that hold ink, gathered into the letters they belong to: first and
// last column of each.
QList<QPair<int, int>> Letters(const QImage& shown, QRgb background)
{
    QList<QPair<int, int>> letters;
    int start = -1;
    int gap = 0;
    for (int x = 0; x <= shown.width(); ++x) {
        bool ink = false;
        for (int y = 0; x < shown.width() && y < shown.height() && !ink; ++y) {
            ink = shown.pixel(x, y) != background;
        }
        if (ink) {
            start = start < 0 ? x : start;
            gap = 0;
        } else if (start >= 0 && (++gap == 2 || x == shown.width())) {
            letters.append({start, x - gap});
            start = -1;
        }
    }
    return letters;
}

}  // namespace

class FontsTest : public WindowTest {
    Q_OBJECT

public:
    FontsTest() : WindowTest(7) {}

private slots:
    // The run has the fonts it is meant to have, and the window took the faces expected of them.
    void facesInUse()
    {
        const Expected expected = ExpectedFonts();
        QVERIFY2(!expected.how.isEmpty(), "ZALPORAMA_EXPECT_FONTS is not set as SANS|SERIF|HOW");
        const QStringList installed = QFontDatabase::families();
        for (const QString& family : {expected.sans, expected.serif}) {
            // Qt names a family after its foundry too where two foundries have one: "Nimbus Sans
            // [urw]".
            QVERIFY2(!installed
                          .filter(QRegularExpression("^" + QRegularExpression::escape(family) +
                                                     "( \\[.*\\])?$"))
                          .isEmpty(),
                     qPrintable(family + " is not installed"));
        }
        if (!expected.sans.startsWith(QStringLiteral("Liberation"))) {
            for (const QString& family : installed) {
                QVERIFY2(!family.startsWith(QStringLiteral("Liberation")),
                         qPrintable(family + " is installed; FONTCONFIG_FILE has not hidden it"));
            }
        }
        QLabel* letters = w_->driver.Label("Label1");
        QLabel* digits = w_->driver.Label("Label2");
        QLabel* prompt = w_->driver.Label("Label12");
        // The row numbers too: a symbol face offered first once drew them as ticks and crosses.
        const QPair<QLabel*, QString> faces[] = {
            {letters, expected.sans}, {digits, expected.sans}, {prompt, expected.serif}};
        for (const auto& [label, family] : faces) {
            QVERIFY2(QFontInfo(label->font()).family().startsWith(family),
                     qPrintable(label->objectName() + " is drawn in " +
                                QFontInfo(label->font()).family() + ", not " + family));
        }
        // A face of bitmap strikes has the sizes it has; a scalable one takes the layout's.
        const QPair<QLabel*, int> sizes[] = {{letters, 11}, {prompt, 19}};
        for (const auto& [label, pixels] : sizes) {
            const QFontInfo info(label->font());
            if (QFontDatabase::isSmoothlyScalable(info.family(), info.styleName())) {
                QCOMPARE(info.pixelSize(), pixels);
            }
        }
        QVERIFY(QFontInfo(prompt->font()).bold());
        QCOMPARE(How(letters), expected.how);
        QCOMPARE(How(prompt), expected.serifHow);
        for (QLabel* label : {letters, prompt}) {
            QCOMPARE(label->contentsMargins().left(), 0);
        }
    }

    // The prompt stands on the two lines it was laid out for, "Сначала расставьте" over
    // "корабли": its ink is well over one line of its font tall (a face that spaces its lines
    // wider once put it on one narrowed line), and the first line is no wider than the label.
    void promptOnItsLines()
    {
        QLabel* prompt = w_->driver.Label("Label12");
        const QRgb background = prompt->palette().color(QPalette::Window).rgb();
        const auto [top, bottom] = InkRows(Shown(prompt), background);
        QImage line(prompt->size() * 2, QImage::Format_RGB32);
        line.fill(background);
        QPainter painter(&line);
        painter.setFont(prompt->font());
        painter.drawText(QPoint(0, prompt->height()), QStringLiteral("Сначала расставьте"));
        painter.end();
        const auto [lineTop, lineBottom] = InkRows(line, background);
        QVERIFY2(2 * (bottom - top + 1) > 3 * (lineBottom - lineTop + 1),
                 qPrintable(QStringLiteral("the prompt's ink is %1 rows tall, one line's %2")
                                .arg(bottom - top + 1)
                                .arg(lineBottom - lineTop + 1)));
        QVERIFY(
            QFontMetrics(prompt->font()).horizontalAdvance(QStringLiteral("Сначала расставьте")) <=
            prompt->width());
    }

    // Every caption shows whole: as many of its pixels are ink in the label as when nothing
    // cuts it off. The prompt at its height from start-up, the rest in the battle phase.
    void noCaptionClipped()
    {
        struct Seen {
            QLabel* label;
            int shown;
            int whole;
        };
        const auto see = [](QLabel* label) {
            const QRgb background = label->palette().color(QPalette::Window).rgb();
            return Seen{label, InkPixels(Shown(label), background),
                        InkPixels(Unclipped(label), background)};
        };
        QList<Seen> seen{see(w_->driver.Label("Label12"))};
        QCOMPARE(seen.front().label->height(), 44);
        w_->driver.PlaceFleet();
        QCOMPARE(w_->form.State().ShipStage, -1);
        for (QLabel* label : w_->form.findChildren<QLabel*>()) {
            if (label->objectName() != QStringLiteral("Label12") && !label->text().isEmpty()) {
                QCOMPARE(label->height(), 13);
                seen << see(label);
            }
        }
        QCOMPARE(seen.size(), 1 + 12 + 12);
        for (const Seen& caption : seen) {
            QVERIFY(caption.whole > 0);
            QVERIFY2(caption.shown == caption.whole,
                     qPrintable(QStringLiteral("%1 «%2» shows %3 of its %4 ink pixels")
                                    .arg(caption.label->objectName(), caption.label->text())
                                    .arg(caption.shown)
                                    .arg(caption.whole)));
        }
    }

    // Each letter of both letter rows stands over its column of 20-pixel cells.
    void lettersOverColumns()
    {
        w_->driver.PlaceFleet();
        const QPair<const char*, BoardImage*> rows[] = {{"Label1", w_->form.Image1()},
                                                        {"Label13", w_->form.Image2()}};
        for (const auto& [name, image] : rows) {
            QLabel* label = w_->driver.Label(name);
            const QRgb background = label->palette().color(QPalette::Window).rgb();
            const auto letters = Letters(Shown(label), background);
            QCOMPARE(letters.size(), 10);
            const int offset = label->x() - image->x();  // both in the same panel
            for (int column = 0; column < 10; ++column) {
                const double centre =
                    offset + (letters[column].first + letters[column].second) / 2.0;
                QVERIFY2(centre >= 20 * column && centre < 20 * column + 20,
                         qPrintable(QStringLiteral("%1: letter %2 centred at %3 of the board")
                                        .arg(QLatin1String(name))
                                        .arg(column + 1)
                                        .arg(centre)));
            }
        }
    }
};

QTEST_MAIN(FontsTest)
#include "fonts_test.moc"
