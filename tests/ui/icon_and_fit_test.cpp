// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// icon_and_fit_test.cpp: the icon scaled from the pixel art, and the window's place on small
// screens and among several.
#include <QImage>
#include <QTest>

#include "PixelArt.h"
#include "ScreenFit.h"

// Checks two separate pieces of geometry against tables worked out by hand: how an icon of a given
// size is built from two small drawings, and where a window frame goes on one or several screen
// areas. Qt Test calls each test once per row of the function with the same name plus "_data", and
// the columns are fetched by name, so both halves must agree on names and types. The placement
// tests pass plain rectangles and screen indices, so their results do not depend on the display
// the test runs on. No state is kept between rows.
class IconAndFitTest : public QObject {
    Q_OBJECT

private slots:
    void scaledIcon_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("drawing");  // which drawing: 16 or 32 pixels
        // The margin follows from the other columns as (size - drawing * factor) / 2. For size 100
        // the 32-pixel drawing is enlarged 3 times to 96, which leaves 2 transparent pixels on
        // each side; for 48 the 16-pixel drawing fits exactly at factor 3.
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
        // A resource that fails to load gives a null image of size 0x0, so the row stops here
        // before any pixel is read.
        QCOMPARE(art.size(), QSize(drawing, drawing));
        const QImage icon = PixelArt::Scaled(size).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(icon.size(), QSize(size, size));
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const int u = x - margin;
                const int v = y - margin;
                // The range test must come before the division below: integer division rounds
                // towards zero, so in a row with factor 3 a u of -1 would otherwise land on column
                // 0 of the drawing.
                const bool inside =
                    u >= 0 && v >= 0 && u < drawing * factor && v < drawing * factor;
                // For size 100, x = 7 gives u = 5 and 5 / 3 = 1, so it must show column 1 of the
                // drawing.
                const QRgb expected =
                    inside ? art.pixel(u / factor, v / factor) : qRgba(0, 0, 0, 0);
                // QFAIL leaves the function, so only the first wrong pixel is reported, not up to
                // 65536 of them at size 256.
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
        // The right edge is 273 + 483 = 756 and the bottom edge 141 + 276 = 417, so an area of
        // 756x417 is the smallest at the origin that holds the frame unmoved. One pixel less in
        // width moves x to 755 - 483 = 272 and leaves y alone.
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

    void placeOnScreens_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QList<QRect>>("areas");
        // The columns under and primary are indices into areas, with -1 for none; screen is the
        // index expected back.
        QTest::addColumn<int>("under");
        QTest::addColumn<int>("primary");
        QTest::addColumn<QPoint>("corner");
        QTest::addColumn<int>("screen");
        QTest::addColumn<bool>("whole");
        const QRect home(273, 141, 483, 279);
        const QRect wide(0, 0, 1024, 768);
        const QRect right(1024, 0, 1024, 768);
        QTest::newRow("one screen that holds it: at home")
            << home << QList<QRect>{wide} << 0 << 0 << QPoint(273, 141) << 0 << true;
        QTest::newRow("narrow screen under it: onto the next that holds it, not across the seam")
            << home << QList<QRect>{{0, 0, 400, 768}, {400, 0, 1648, 768}} << 0 << 0
            << QPoint(400, 141) << 1 << true;
        // The right edge, 800 + 483 = 1283, lies past the seam at 1024, so x becomes 1024 - 483 =
        // 541. The primary, area 1, would also hold the frame but comes second to the area under
        // it.
        QTest::newRow("across a seam, both hold it: whole on the one under it")
            << QRect(800, 141, 483, 279) << QList<QRect>{wide, right} << 0 << 1 << QPoint(541, 141)
            << 0 << true;
        QTest::newRow("under one too small: the primary before the others")
            << home << QList<QRect>{{0, 0, 320, 240}, right, {2048, 0, 1024, 768}} << 0 << 2
            << QPoint(2048, 141) << 2 << true;
        QTest::newRow("neither under nor primary holds it: the first that does")
            << home << QList<QRect>{{0, 0, 320, 240}, {320, 0, 320, 200}, {640, 0, 800, 600}} << 0
            << 1 << QPoint(640, 141) << 2 << true;
        QTest::newRow("off every screen: the primary")
            << QRect(5000, 141, 483, 279) << QList<QRect>{wide, right} << -1 << 1
            << QPoint(1565, 141) << 1 << true;
        QTest::newRow("on the scale-2 screen, in its device-independent pixels")
            << QRect(1062, 50, 483, 279) << QList<QRect>{wide, {1024, 0, 512, 384}} << 1 << 0
            << QPoint(1053, 50) << 1 << true;
        QTest::newRow("no screen holds it: top-left corner on the one under it")
            << home << QList<QRect>{{0, 0, 320, 240}, {320, 0, 320, 200}} << 1 << 0
            << QPoint(320, 0) << 1 << false;
        QTest::newRow("no screen holds it, none under it: on the primary")
            << home << QList<QRect>{{0, 0, 320, 240}, {320, 0, 320, 200}} << -1 << 0 << QPoint(0, 0)
            << 0 << false;
        // The height fits, since 141 + 279 = 420 is below 768, so y stays at 141 although whole is
        // false.
        QTest::newRow("too narrow only: moved along that axis alone")
            << home << QList<QRect>{{0, 0, 400, 768}} << 0 << 0 << QPoint(0, 141) << 0 << false;
        QTest::newRow("no screens: left where it is")
            << home << QList<QRect>{} << -1 << -1 << QPoint(273, 141) << -1 << false;
    }

    // The window is fitted onto one screen that holds it, chosen in a fixed order, and where none
    // does it keeps its menu corner on the best of them.
    void placeOnScreens()
    {
        QFETCH(QRect, frame);
        QFETCH(QList<QRect>, areas);
        QFETCH(int, under);
        QFETCH(int, primary);
        QFETCH(QPoint, corner);
        QFETCH(int, screen);
        QFETCH(bool, whole);
        const ScreenPlace place =
            PlaceOnScreens(frame, std::vector<QRect>(areas.begin(), areas.end()), under, primary);
        QCOMPARE(place.corner, corner);
        QCOMPARE(place.screen, screen);
        QCOMPARE(place.whole, whole);
    }
};

// Supplies main and the application object that the pixmaps need. The moc file is included after
// it because a Q_OBJECT class defined in a .cpp file needs its generated code in the same
// translation unit.
QTEST_MAIN(IconAndFitTest)
#include "icon_and_fit_test.moc"
