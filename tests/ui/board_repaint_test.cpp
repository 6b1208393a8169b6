// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// board_repaint_test.cpp: a handler repaints only the cells it changed, and yet what the window
// shows of each board is its surface, pixel for pixel, after every input.
#include <QPaintEvent>
#include <QScreen>
#include <QTest>

#include "BoardImage.h"
#include "PixelSurface.h"
#include "SurfaceProbe.h"
#include "TForm1.h"
#include "WindowTest.h"

namespace {

// Collects the areas that Qt asks a board to paint.
class PaintSpy : public QObject {
public:
    explicit PaintSpy(QWidget* board) { board->installEventFilter(this); }

    QRegion painted;
    int paints = 0;

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent*>(event)->region();
            ++paints;
        }
        return false;
    }
};

QRect Cells(int x1, int y1, int x2, int y2)
{
    return QRect(QPoint(20 * x1 - 20, 20 * y1 - 20), QPoint(20 * x2 - 1, 20 * y2 - 1));
}

}  // namespace

class BoardRepaintTest : public WindowTest {
    Q_OBJECT

public:
    BoardRepaintTest() : WindowTest(77) {}

private slots:
    // Through a whole game, moves, a turn, the fleet, misses that bring computer turns, hits
    // and a new game: after each input the screen shows every board with an area exactly as
    // its surface is, with nothing left over from before.
    void screenShowsTheSurfaceAfterEveryInput()
    {
        WindowDriver& d = w_->driver;
        BoardImage* player = w_->form.Image1();
        BoardImage* computer = w_->form.Image2();
        QVERIFY(ShowsSurfaces("start-up"));
        for (const QPoint cell : {QPoint(3, 4), QPoint(4, 4), QPoint(9, 9), QPoint(1, 10)}) {
            d.Move(player, CellCentre(cell.x(), cell.y()));
            QVERIFY(ShowsSurfaces("move"));
        }
        d.Click(player, CellCentre(5, 5), Qt::RightButton);
        QVERIFY(ShowsSurfaces("turn"));
        d.Click(player, CellCentre(5, 5), Qt::RightButton);
        for (const Ship& ship : LegalFleet) {
            d.ClickPlayerCell(ship.x, ship.y);
            QVERIFY(ShowsSurfaces("placement"));
        }
        QCOMPARE(computer->height(), 200);
        QList<QPoint> targets;
        ForEachPlayingCell([&](int x, int y) {
            if ((x + y) % 3 == 0) {
                targets << QPoint(x, y);
            }
        });
        for (const QPoint cell : targets.mid(0, 25)) {
            d.ClickComputerCell(cell.x(), cell.y());
            QVERIFY(ShowsSurfaces("shot"));
        }
        int computerShots = 0;
        ForEachPlayingCell([&](int x, int y) {
            const CellCode code = w_->form.State().PlayerBoard.at(x, y);
            computerShots += code == CellMiss || code == CellHit;
        });
        QVERIFY(computerShots > 0);
        w_->form.N2()->trigger();
        QVERIFY(ShowsSurfaces("new game"));
        d.Move(player, CellCentre(6, 2));
        QVERIFY(ShowsSurfaces("move in the new game"));
    }

    // A handler asks for a repaint of the cells it painted on and of no other: a move inside the
    // cell under the pointer wipes and paints again the preview's four cells alone, a move to
    // the next row the cells of the preview that left and of the one that came; a new game's
    // blue grid over a blue board repaints only the preview it wipes.
    void handlersRepaintOnlyTheCellsTheyPaintOn()
    {
        WindowDriver& d = w_->driver;
        BoardImage* player = w_->form.Image1();
        d.Move(player, CellCentre(3, 4));
        QCoreApplication::sendPostedEvents();

        PaintSpy spy(player);
        d.Move(player, CellCentre(3, 4) + QPoint(4, 3));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(spy.painted, QRegion(Cells(3, 4, 6, 4)));

        spy.painted = QRegion();
        d.Move(player, CellCentre(3, 5));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(spy.painted, QRegion(Cells(3, 4, 6, 5)));
        QVERIFY(ShowsSurfaces("after the preview moved a row down"));

        spy.painted = QRegion();
        w_->form.N2()->trigger();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(spy.painted, QRegion(Cells(3, 5, 6, 5)));
        QVERIFY(ShowsSurfaces("the new game"));
    }

private:
    // Compares the window's own pixels at each board with that board's surface.
    bool ShowsSurfaces(const char* after)
    {
        QCoreApplication::sendPostedEvents();
        const QImage screen = w_->form.screen()
                                  ->grabWindow(w_->form.winId())
                                  .toImage()
                                  .convertToFormat(QImage::Format_RGB32);
        for (BoardImage* board : {w_->form.Image1(), w_->form.Image2()}) {
            if (board->height() == 0 || !board->surface()) {
                continue;
            }
            const PixelSurface& surface = *board->surface();
            const QPoint origin = board->mapTo(&w_->form, QPoint(0, 0));
            for (int y = 0; y < surface.height(); ++y) {
                for (int x = 0; x < surface.width(); ++x) {
                    const QRgb shown = screen.pixel(origin + QPoint(x, y));
                    const TColor held = SurfaceProbe::Pixel(surface, x, y);
                    if (shown != PixelWord(held)) {
                        qWarning("after %s, %s shows pixel %d, %d as #%06x where its surface holds "
                                 "#%02x%02x%02x",
                                 after, qPrintable(board->objectName()), x, y, shown & 0xFFFFFF,
                                 held.r, held.g, held.b);
                        return false;
                    }
                }
            }
        }
        return true;
    }
};

QTEST_MAIN(BoardRepaintTest)
#include "board_repaint_test.moc"
