// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// icon_and_fit_test.cpp: the icon scaled from the pixel art, and the window's place on small
// screens.
#include <QImage>
#include <QTest>

#include "PixelArt.h"
#include "ScreenFit.h"

class IconAndFitTest : public QObject {
    Q_OBJECT

private slots:
    void scaledIcon_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("drawing");  // which drawing: 16 or 32 pixels
        QTest::addColumn<int>("factor");
        QTest::addColumn<int>("margin");  // transparent border around the scaled drawing
        QTest::newRow("16") << 16 << 16 << 1 << 0;
        QTest::newRow("22") << 22 << 16 << 1 << 3;
        QTest::newRow("24") << 24 << 16 << 1 << 4;
        QTest::newRow("32") << 32 << 32 << 1 << 0;
        QTest::newRow("40 odd size") << 40 << 32 << 1 << 4;
        QTest::newRow("48") << 48 << 16 << 3 << 0;
        QTest::newRow("64") << 64 << 32 << 2 << 0;
        QTest::newRow("100 odd size") << 100 << 32 << 3 << 2;
        QTest::newRow("128") << 128 << 32 << 4 << 0;
        QTest::newRow("256") << 256 << 32 << 8 << 0;
    }

    // Each size is a drawing blown up by a whole number, pixel for pixel, centred on transparency;
    // the window icon hands out the same images.
    void scaledIcon()
    {
        QFETCH(int, size);
        QFETCH(int, drawing);
        QFETCH(int, factor);
        QFETCH(int, margin);
        const QImage art = QImage(drawing == 16 ? ":/zalporama-16.xpm" : ":/zalporama.xpm")
                               .convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(art.size(), QSize(drawing, drawing));
        const QImage icon = PixelArt::Scaled(size).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(icon.size(), QSize(size, size));
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const int u = x - margin;
                const int v = y - margin;
                const bool inside =
                    u >= 0 && v >= 0 && u < drawing * factor && v < drawing * factor;
                const QRgb expected =
                    inside ? art.pixel(u / factor, v / factor) : qRgba(0, 0, 0, 0);
                if (icon.pixel(x, y) != expected) {
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is %3, expected %4")
                                         .arg(x)
                                         .arg(y)
                                         .arg(icon.pixel(x, y), 8, 16)
                                         .arg(expected, 8, 16)));
                }
            }
        }
        QCOMPARE(PixelArt::WindowIcon()
                     .pixmap(QSize(size, size))
                     .toImage()
                     .convertToFormat(QImage::Format_ARGB32),
                 icon);
    }

    void fitOnScreen_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("expected");
        const QRect window(273, 141, 483, 276);
        QTest::newRow("fits: stays") << window << QRect(0, 0, 1280, 1024) << QPoint(273, 141);
        QTest::newRow("fits exactly: stays") << window << QRect(0, 0, 756, 417) << QPoint(273, 141);
        QTest::newRow("one pixel too narrow")
            << window << QRect(0, 0, 755, 417) << QPoint(272, 141);
        QTest::newRow("scale 2 on 1366x768: both axes")
            << QRect(273, 141, 483, 279) << QRect(0, 0, 683, 384) << QPoint(200, 105);
        QTest::newRow("panel at the top: moves down")
            << window << QRect(0, 200, 1280, 824) << QPoint(273, 200);
        QTest::newRow("second screen to the right")
            << QRect(1920 + 273, 141, 483, 276) << QRect(1920, 0, 640, 480)
            << QPoint(1920 + 157, 141);
        QTest::newRow("larger than the area: top-left corner kept on it")
            << window << QRect(10, 20, 400, 200) << QPoint(10, 20);
        QTest::newRow("left of the area: moved right")
            << QRect(-50, 141, 483, 276) << QRect(0, 0, 1280, 1024) << QPoint(0, 141);
    }

    // The window keeps its place where it fits and moves no more than needed where it does not.
    void fitOnScreen()
    {
        QFETCH(QRect, frame);
        QFETCH(QRect, available);
        QFETCH(QPoint, expected);
        QCOMPARE(FitOnScreen(frame, available), expected);
    }
};

QTEST_MAIN(IconAndFitTest)
#include "icon_and_fit_test.moc"
