// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// tform1_test.cpp: the main window's layout, menu, phases and wiring, under the offscreen platform.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

#include "Patience.h"
#include "TForm1.h"
#include "Title.h"
#include "WindowTest.h"

namespace {

bool WholeGridIs(BoardImage* image, TColor fill)
{
    const PixelSurface* surface = image->surface();
    if (surface == nullptr) {
        return false;
    }
    for (int x = 1; x <= 10; ++x) {
        for (int y = 1; y <= 10; ++y) {
            const int left = 20 * (x - 1);
            const int top = 20 * (y - 1);
            if (SurfaceProbe::Pixel(*surface, left, top) != clBlack ||
                SurfaceProbe::Pixel(*surface, left + 19, top + 19) != clBlack ||
                SurfaceProbe::Pixel(*surface, left + 1, top + 1) != fill ||
                SurfaceProbe::Pixel(*surface, left + 18, top + 18) != fill) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

class TForm1Test : public WindowTest {
    Q_OBJECT

public:
    TForm1Test() : WindowTest(7) {}

private slots:
    // Every control stands where the layout puts it, with its caption.
    void controlGeometry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("caption");
        const QString letters = QStringLiteral("А    Б    В    Г    Д    Е    Ж    З    И    К");
        struct Row {
            const char* name;
            const char* parent;
            QRect geometry;
            QString caption;
        };
        const Row rows[] = {
            {"Label24", "ClientArea", {22, 244, 3, 13}, ""},
            {"Label27", "ClientArea", {480, 72, 3, 13}, ""},
            {"Label28", "ClientArea", {216, 0, 3, 13}, ""},
            {"Label29", "ClientArea", {0, 0, 3, 13}, ""},
            {"Panel1", "ClientArea", {8, 8, 223, 241}, {}},
            {"Image1", "Panel1", {14, 24, 200, 200}, {}},
            {"Label1", "Panel1", {22, 8, 184, 13}, letters},
            {"Label2", "Panel1", {5, 27, 6, 13}, "1"},
            {"Label3", "Panel1", {5, 48, 6, 13}, "2"},
            {"Label4", "Panel1", {5, 67, 6, 13}, "3"},
            {"Label5", "Panel1", {5, 88, 6, 13}, "4"},
            {"Label6", "Panel1", {5, 108, 6, 13}, "5"},
            {"Label7", "Panel1", {5, 127, 6, 13}, "6"},
            {"Label8", "Panel1", {4, 147, 6, 13}, "7"},
            {"Label9", "Panel1", {5, 166, 6, 13}, "8"},
            {"Label10", "Panel1", {5, 187, 6, 13}, "9"},
            {"Label11", "Panel1", {0, 208, 12, 13}, "10"},
            {"Label25", "Panel1", {97, 225, 31, 13}, "Игрок"},
            {"Panel2", "ClientArea", {239, 8, 232, 241}, {}},
            {"Image2", "Panel2", {24, 24, 0, 0}, {}},
            {"Label13", "Panel2", {32, 8, 184, 0}, letters},
            {"Label14", "Panel2", {15, 27, 6, 0}, "1"},
            {"Label15", "Panel2", {15, 48, 6, 0}, "2"},
            {"Label16", "Panel2", {15, 67, 6, 0}, "3"},
            {"Label17", "Panel2", {15, 88, 6, 0}, "4"},
            {"Label18", "Panel2", {15, 108, 6, 0}, "5"},
            {"Label19", "Panel2", {15, 127, 6, 0}, "6"},
            {"Label20", "Panel2", {14, 147, 6, 0}, "7"},
            {"Label21", "Panel2", {15, 166, 6, 0}, "8"},
            {"Label22", "Panel2", {15, 187, 6, 0}, "9"},
            {"Label23", "Panel2", {10, 206, 12, 0}, "10"},
            {"Label26", "Panel2", {92, 225, 58, 0}, "Компьютер"},
            {"Label12", "Panel2", {33, 81, 187, 44}, "Сначала расставьте            корабли"},
        };
        for (const Row& row : rows) {
            QTest::newRow(row.name) << row.name << row.parent << row.geometry << row.caption;
        }
    }

    void controlGeometry()
    {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        QFETCH(QString, caption);
        auto* widget = w_->form.findChild<QWidget*>(name);
        QVERIFY2(widget, qPrintable(name));
        QCOMPARE(widget->parentWidget()->objectName(), parent);
        QCOMPARE(widget->geometry(), geometry);
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            QCOMPARE(label->text(), caption);
        }
    }

    // The window has its caption, place and fixed size, with the client area below the menu.
    void windowFrame()
    {
        QCOMPARE(w_->form.windowTitle(), GameTitle());
        QCOMPARE(w_->form.pos(), QPoint(273, 141));
        QCOMPARE(w_->form.centralWidget()->size(), QSize(483, 257));
        QCOMPARE(w_->form.centralWidget()->y(), w_->form.menuBar()->height());
        QCOMPARE(w_->form.minimumSize(), w_->form.maximumSize());
        QVERIFY(!w_->form.windowIcon().isNull());
        // Every size of the installed hicolor icons, so that each window manager finds its own.
        const QList<QSize> sizes{{16, 16}, {22, 22}, {24, 24},   {32, 32},
                                 {48, 48}, {64, 64}, {128, 128}, {256, 256}};
        QCOMPARE(w_->form.windowIcon().availableSizes(), sizes);
    }

    // The prompt wraps in its bold serif font and shows the horizontal sizing pointer.
    void promptLooks()
    {
        QLabel* prompt = w_->driver.Label("Label12");
        QVERIFY(prompt->wordWrap());
        QVERIFY(prompt->font().bold());
        QCOMPARE(prompt->font().pixelSize(), 19);
        QCOMPARE(prompt->cursor().shape(), Qt::SizeHorCursor);
        QCOMPARE(w_->driver.Label("Label1")->font().pixelSize(), 11);
        // Two lines of the prompt font fill its 44 pixels: "Сначала расставьте" / "корабли". A line
        // is measured as laid out, since the font's reported leading differs between Qt versions.
        const QFontMetrics metrics(prompt->font());
        QVERIFY(metrics.horizontalAdvance(QStringLiteral("Сначала расставьте")) <= 187);
        const auto laidOut = [&metrics](const QString& text) {
            return metrics.boundingRect(QRect(0, 0, 187, 1000), Qt::TextWordWrap, text).height();
        };
        const int line = laidOut(QStringLiteral("корабли"));
        QCOMPARE(laidOut(prompt->text()), 2 * line);
        QVERIFY(2 * line <= prompt->height());
    }

    // The menu offers "Игра" with "Новая игра" on F2 and "Выход".
    void menu()
    {
        const QList<QAction*> top = w_->form.menuBar()->actions();
        QCOMPARE(top.size(), 1);
        QCOMPARE(top[0]->text(), QStringLiteral("Игра"));
        const QList<QAction*> items = top[0]->menu()->actions();
        QCOMPARE(items.size(), 2);
        QCOMPARE(items[0]->text(), QStringLiteral("Новая игра"));
        QCOMPARE(items[0]->shortcut(), QKeySequence(Qt::Key_F2));
        QCOMPARE(items[1]->text(), QStringLiteral("Выход"));
        QVERIFY(items[1]->shortcut().isEmpty());
    }

    // The start-up grid is white; F2 and the menu item each bring a blue one and a new game.
    void newGameGivesBlueGrid()
    {
        QVERIFY(WholeGridIs(w_->form.Image1(), clWhite));
        w_->driver.ClickPlayerCell(1, 1);
        QCOMPARE(w_->form.State().ShipStage, 2);

        QVERIFY(QTest::qWaitForWindowActive(&w_->form, WindowPatienceMs));
        QTest::keyClick(&w_->form, Qt::Key_F2);
        QVERIFY(WholeGridIs(w_->form.Image1(), clBlue));
        QCOMPARE(w_->form.State().ShipStage, 3);
        QCOMPARE(w_->driver.Label("Label12")->height(), 62);

        w_->driver.ClickPlayerCell(1, 1);
        w_->form.N2()->trigger();
        QVERIFY(WholeGridIs(w_->form.Image1(), clBlue));
        QCOMPARE(w_->form.State().ShipStage, 3);
    }

    // "Выход" closes the main window.
    void exitCloses()
    {
        w_->form.N3()->trigger();
        QVERIFY(!w_->form.isVisible());
    }

    // Before the fleet is complete the computer's side shows only the prompt and takes no press.
    void computerSideIdleDuringPlacement()
    {
        const GameState before = w_->form.State();
        QWidget* panel2 = w_->form.findChild<QWidget*>("Panel2");
        for (const QPoint p : {QPoint(34, 34), QPoint(124, 124), QPoint(213, 213)}) {
            w_->driver.Click(panel2, p, Qt::LeftButton);
            w_->driver.Click(panel2, p, Qt::RightButton);
        }
        QCOMPARE(w_->form.State().ComputerBoard, before.ComputerBoard);
        QCOMPARE(w_->form.State().CellX, before.CellX);
        QVERIFY(!w_->form.Image2()->surface());
        QVERIFY(w_->messages.isEmpty());
    }

    // The client area stays 483 × 257 through placement, battle and a new game.
    void clientAreaInEveryPhase()
    {
        const QSize windowSize = w_->form.size();
        w_->driver.PlaceFleet();
        QCOMPARE(w_->form.State().ShipStage, -1);
        QCOMPARE(w_->form.centralWidget()->size(), QSize(483, 257));
        QCOMPARE(w_->form.size(), windowSize);
        w_->form.N2()->trigger();
        QCOMPARE(w_->form.centralWidget()->size(), QSize(483, 257));
        QCOMPARE(w_->form.size(), windowSize);
    }

    // The tenth ship reveals the computer's side in the same press: labels, caption, blue board.
    void tenthShipReveals()
    {
        for (int i = 0; i < 9; ++i) {
            w_->driver.ClickPlayerCell(LegalFleet[i].x, LegalFleet[i].y);
        }
        QCOMPARE(w_->form.Image2()->height(), 0);
        w_->driver.ClickPlayerCell(LegalFleet[9].x, LegalFleet[9].y);
        QCOMPARE(w_->driver.Label("Label12")->height(), 0);
        for (const char* name : {"Label13", "Label14", "Label23", "Label26"}) {
            QCOMPARE(w_->driver.Label(name)->height(), 13);
        }
        QCOMPARE(w_->form.Image2()->size(), QSize(200, 200));
        QVERIFY(WholeGridIs(w_->form.Image2(), clBlue));
        QCOMPARE(DriverFill(w_->form.Image1(), 1, 1), clGray);
    }

    // Pointer moves reach the preview: the four-deck ship shows red under the pointer.
    void pointerMoveShowsPreview()
    {
        w_->driver.Move(w_->form.Image1(), CellCentre(3, 2));
        for (int x = 3; x <= 6; ++x) {
            QCOMPARE(DriverFill(w_->form.Image1(), x, 2), clRed);
        }
        QCOMPARE(DriverFill(w_->form.Image1(), 2, 2), clBlue);
        QCOMPARE(DriverFill(w_->form.Image1(), 7, 2), clBlue);
    }

    // Both presses of a right double click turn the ship, so it ends as it began.
    void doubleClickIsTwoPresses()
    {
        w_->driver.Move(w_->form.Image1(), CellCentre(3, 3));
        QTest::mouseDClick(w_->driver.window(), Qt::RightButton, {},
                           w_->driver.InWindow(w_->form.Image1(), CellCentre(3, 3)));
        QCOMPARE(w_->form.State().Vertical, false);
        QCOMPARE(DriverFill(w_->form.Image1(), 3, 3), clYellow);
        QCOMPARE(DriverFill(w_->form.Image1(), 1, 1), clGreen);
    }

    // A held left button dragged off the board delivers far positions; they change nothing.
    void dragOffTheBoardIsHarmless()
    {
        QWindow* window = w_->driver.window();
        const QPoint inside = w_->driver.InWindow(w_->form.Image1(), {5, 5});
        QTest::mouseMove(window, inside);
        QTest::mousePress(window, Qt::LeftButton, {}, inside);
        const GameState afterPress = w_->form.State();
        for (const QPoint far :
             {QPoint(-300, -300), QPoint(700, 5), QPoint(5, 700), QPoint(-15, 230)}) {
            QTest::mouseMove(window, w_->driver.InWindow(w_->form.Image1(), far));
            QTest::mousePress(window, Qt::RightButton, {},
                              w_->driver.InWindow(w_->form.Image1(), far));
            QTest::mouseRelease(window, Qt::RightButton, {},
                                w_->driver.InWindow(w_->form.Image1(), far));
        }
        QTest::mouseRelease(window, Qt::LeftButton, {},
                            w_->driver.InWindow(w_->form.Image1(), {700, 700}));
        QCOMPARE(w_->form.State().ShipStage, afterPress.ShipStage);
        QCOMPARE(w_->form.State().Vertical, afterPress.Vertical);
        QCOMPARE(w_->form.State().ComputerBoard, afterPress.ComputerBoard);
    }

private:
    static TColor DriverFill(BoardImage* image, int x, int y)
    {
        return WindowDriver::CellFill(image, x, y);
    }
};

QTEST_MAIN(TForm1Test)
#include "tform1_test.moc"
