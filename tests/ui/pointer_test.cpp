// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// pointer_test.cpp: which board a mouse event reaches, sent to the real window as the platform
// does.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "BoardImage.h"
#include "MessageBox.h"
#include "ModalBoxWait.h"
#include "Patience.h"
#include "PointerRouter.h"
#include "TForm1.h"
#include "WindowTest.h"

namespace {

// A script of input, one step per ';': "move I1 30,30", "press R I1 30,30", "release R P1 3,3",
// "dclick L I1 5,5", "key F2", "menu new". Places are relative to Image1, Image2, Panel1,
// Panel2; buttons are L, R, M, X1, X2.
class Script {
public:
    // Keeps only a reference, so the form must outlive the script. It must also have its native
    // window already, because every event is sent to that window and not to a widget.
    explicit Script(TForm1& form) : form_(form) {}

    void Run(const QString& script)
    {
        for (const QString& step : script.split(';', Qt::SkipEmptyParts)) {
            Step(step.simplified().split(' '));
        }
    }

private:
    void Step(const QStringList& words)
    {
        // The verb decides how many words follow: "move" takes a place and an offset, the button
        // verbs take a button first, and "key" and "menu" read nothing further, so "key" sends F2
        // whatever is written after it.
        const QString& verb = words[0];
        if (verb == "key") {
            QTest::keyClick(window(), Qt::Key_F2);
        } else if (verb == "menu") {
            ChooseNewGameFromMenu();
        } else if (verb == "move") {
            QTest::mouseMove(window(), At(words[1], words[2]));
        } else {
            const Qt::MouseButton button = Button(words[1]);
            const QPoint at = At(words[2], words[3]);
            if (verb == "press") {
                QTest::mousePress(window(), button, {}, at);
            } else if (verb == "release") {
                QTest::mouseRelease(window(), button, {}, at);
            } else {
                // This returns from Step alone: an unknown verb marks the test as failed, but Run
                // still goes on to the remaining steps.
                QVERIFY2(verb == "dclick", qPrintable(verb));
                QTest::mouseDClick(window(), button, {}, at);
            }
        }
    }

    // The menu bar's "Игра", then its first item, clicked with the left button.
    void ChooseNewGameFromMenu()
    {
        QMenuBar* bar = form_.menuBar();
        QAction* game = bar->actions().front();
        QTest::mouseClick(window(), Qt::LeftButton, {},
                          bar->mapTo(&form_, bar->actionGeometry(game).center()));
        // The menu opens as a window of its own, so the second click goes to the menu's window
        // handle in the menu's own coordinates, and only once that window is exposed.
        QMenu* menu = game->menu();
        QVERIFY(QTest::qWaitForWindowExposed(menu, WindowPatienceMs));
        const QPoint item = menu->actionGeometry(menu->actions().front()).center();
        QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, item);
        // Waiting for the menu to close keeps the next step of the script from being sent while
        // the popup is still open and taking the mouse.
        QTRY_VERIFY_WITH_TIMEOUT(!menu->isVisible(), WindowPatienceMs);
    }

    // Turns a place into form coordinates. The offset may lie outside the widget: "I1 -30,5" is 30
    // pixels left of Image1. A board with height 0 still has a position, so scripts can press
    // where Image2 was. The name must exist in the form, as the result of the search is used
    // unchecked.
    QPoint At(const QString& place, const QString& offset) const
    {
        const QStringList xy = offset.split(',');
        auto* widget = form_.findChild<QWidget*>(Name(place));
        return widget->mapTo(&form_, QPoint(xy[0].toInt(), xy[1].toInt()));
    }

    static QString Name(const QString& place)
    {
        return place.startsWith('I') ? "Image" + place.mid(1) : "Panel" + place.mid(1);
    }

    static Qt::MouseButton Button(const QString& name)
    {
        static const QMap<QString, Qt::MouseButton> buttons{{"L", Qt::LeftButton},
                                                            {"R", Qt::RightButton},
                                                            {"M", Qt::MiddleButton},
                                                            {"X1", Qt::BackButton},
                                                            {"X2", Qt::ForwardButton}};
        // A name missing from the map gives the value 0, which is Qt::NoButton.
        return buttons.value(name);
    }

    QWindow* window() const { return form_.windowHandle(); }

    TForm1& form_;
};

// The inverse of Script::Button, so that recorded deliveries use the same letters as the scripts.
QString ButtonName(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return "L";
    case Qt::RightButton: return "R";
    case Qt::MiddleButton: return "M";
    case Qt::BackButton: return "X1";
    case Qt::ForwardButton: return "X2";
    default: return "?";
    }
}

QString Short(Side side)
{
    return side == Side::Player ? "I1" : "I2";
}

// One step after another, as the table writes them: "a; b; c".
QString Normal(const QString& steps)
{
    // Adjacent literals in the table join without a space after ';', while the recorded steps are
    // joined with "; ". Rebuilding the text step by step makes the two comparable, and an empty
    // string stays empty, which is how a row says that nothing arrived.
    QStringList parts;
    for (const QString& step : steps.split(';', Qt::SkipEmptyParts)) {
        parts << step.simplified();
    }
    return parts.join("; ");
}

QString Xy(QPoint p)
{
    return QString("%1,%2").arg(p.x()).arg(p.y());
}

}  // namespace

// Sends scripted input to the form's window and checks it at two levels: the deliveries the router
// reports, and the cells and game state that result from them.
class PointerTest : public WindowTest {
    Q_OBJECT

public:
    PointerTest() : WindowTest(11) {}

private slots:
    // Each script, sent as window-system events, reaches the boards as the recorded presses and
    // moves.
    void routing_data()
    {
        QTest::addColumn<bool>("battle");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("reached");
        auto row = [](const char* name, bool battle, const char* script, const char* reached) {
            QTest::newRow(name) << battle << QString(script) << QString(reached);
        };
        // The board is 200 pixels wide and high, so 0 and 199 are its outermost pixels, and -1 and
        // 200 already lie outside.
        row("a move over a board reaches it, its edges included", false,
            "move I1 0,0; move I1 199,199; move I1 200,199; move I1 -1,5; move I1 5,-1",
            "move I1 0,0; move I1 199,199");
        // The last two moves show the end of the hold: after the left release, -20,5 is dropped
        // for being outside, while 60,60 arrives because it is over the board.
        row("a left press holds the pointer: moves and other presses follow from outside", false,
            "move I1 5,5; press L I1 5,5; move I1 -30,5; move I1 300,-10; press R I1 -30,5;"
            "release R I1 -30,5; press X1 I1 -30,5; release X1 I1 -30,5; release L I1 -30,5;"
            "move I1 -20,5; move I1 60,60",
            "move I1 5,5; press I1 L 5,5; move I1 -30,5; move I1 300,-10; press I1 R -30,5;"
            "press I1 X1 -30,5; move I1 60,60");
        row("a right press holds nothing: moves off the board are not its", false,
            "move I1 50,50; press R I1 50,50; move I1 -30,5; move P1 3,3; move I1 250,10;"
            "release R I1 250,10",
            "move I1 50,50; press I1 R 50,50");
        row("a middle press holds nothing", false,
            "move I1 30,30; press M I1 30,30; move P1 3,3; release M P1 3,3",
            "move I1 30,30; press I1 M 30,30");
        row("a side button holds nothing", false,
            "move I1 30,30; press X2 I1 30,30; move P1 3,3; release X2 P1 3,3",
            "move I1 30,30; press I1 X2 30,30");
        row("right held from a panel: the board gets the moves once the pointer is over it", false,
            "move P1 3,3; press R P1 3,3; move I1 30,30; move I1 70,30; press M I1 70,30;"
            "release M I1 70,30; release R I1 70,30",
            "move I1 30,30; move I1 70,30; press I1 M 70,30");
        // The counterpart of the previous row: a left press that began on the panel keeps even the
        // right press over Image1 from reaching the board, and the first delivery is the move
        // after the left release.
        row("left held from a panel: no board gets anything until it is released", false,
            "move P1 3,3; press L P1 3,3; move I1 30,30; press R I1 30,30; release R I1 30,30;"
            "release L I1 30,30; move I1 40,40",
            "move I1 40,40");
        row("a press with no move before it is a press alone", false,
            "press L I1 30,30; release L I1 30,30", "press I1 L 30,30");
        row("a release at a new place brings no move", false,
            "move I1 30,30; press R I1 30,30; release R I1 90,90",
            "move I1 30,30; press I1 R 30,30");
        row("each press of a double click is a press", false, "move I1 30,30; dclick R I1 30,30",
            "move I1 30,30; press I1 R 30,30; press I1 R 30,30");
        row("the computer's board without area takes nothing", false,
            "move I2 100,100; press L I2 100,100; release L I2 100,100; press R P2 124,124", "");
        // Deliveries use the coordinates of the board that holds the pointer. Image2 starts 241
        // pixels to the right of Image1, so I2 10,10 arrives as I1 251,10. After the release, I2
        // 20,20 goes to Image2 in its own coordinates.
        row("battle: a left press on the player's board holds it over the computer's", true,
            "move I1 50,50; press L I1 50,50; move I2 10,10; press M I2 10,10; release M I2 10,10;"
            "release L I2 10,10; move I2 20,20",
            "move I1 50,50; press I1 L 50,50; move I1 251,10; press I1 M 251,10; move I2 20,20");
        row("battle: right held moves on to whichever board is under the pointer", true,
            "move I2 50,50; press R I2 50,50; move P2 2,2; move I1 30,30; release R I1 30,30",
            "move I2 50,50; press I2 R 50,50; move I1 30,30");
        // The new game takes Image2's height to 0. The hold must end with it, although the left
        // button is still down: the move to I1 10,10 arrives before that button is released.
        row("battle: a board that loses its area to F2 loses the pointer with it", true,
            "move I2 50,50; press L I2 50,50; key F2; press R I2 50,50; release R I2 50,50;"
            "move I2 60,60; move I1 10,10; release L I1 10,10",
            "move I2 50,50; press I2 L 50,50; move I1 10,10");
        row("battle: nor does a right press reach it after a new game from the menu", true,
            "move I2 50,50; press R I2 50,50; menu new; press M I2 50,50; release M I2 50,50;"
            "release R I2 50,50",
            "move I2 50,50; press I2 R 50,50");
    }

    void routing()
    {
        QFETCH(bool, battle);
        QFETCH(QString, script);
        QFETCH(QString, reached);
        if (battle) {
            // The fleet is placed before the recorder is connected, so the input that places it
            // does not appear among the deliveries.
            PlaceFleet();
        }
        QStringList got;
        auto* router = w_->form.findChild<PointerRouter*>();
        QVERIFY(router);
        // Sender and receiver live in one thread, so the lambda runs directly at each signal and
        // the list is complete when Run returns.
        connect(router, &PointerRouter::delivered, this, [&](const Delivery& d) {
            const QPoint p(d.at.x, d.at.y);
            if (d.kind == Delivery::Kind::Press) {
                const auto b = static_cast<Qt::MouseButton>(d.button);
                got << QString("press %1 %2 %3").arg(Short(d.side), ButtonName(b), Xy(p));
            } else {
                // Any kind other than Press is written as a move, so a delivery on a button
                // release would show up as an extra step and fail the comparison.
                got << QString("move %1 %2").arg(Short(d.side), Xy(p));
            }
        });
        Script(w_->form).Run(script);
        // One comparison of the whole text catches missing, extra and reordered deliveries alike.
        QCOMPARE(got.join("; "), Normal(reached));
    }

    // The press that starts a game without a move before it: four grey cells on the white grid.
    void pressWithoutMovePaintsOnlyTheShip()
    {
        Script(w_->form).Run("press L I1 30,30; release L I1 30,30");
        for (int x = 1; x <= 10; ++x) {
            for (int y = 1; y <= 10; ++y) {
                // Cells are 20 pixels wide and counted from 1, so pixel 30 falls in cell 30 / 20 +
                // 1 = 2. The first ship has four decks and lies to the right of the pressed cell,
                // on x 2 to 5.
                const bool ship = y == 2 && x >= 2 && x <= 5;
                QCOMPARE(WindowDriver::CellFill(w_->form.Image1(), x, y), ship ? clGray : clWhite);
            }
        }
    }

    // Dragged off the board with the right button held, the turned ship stays on the green board.
    void rightDragOffKeepsTheTurnedPreview()
    {
        // The press at 50,50 turns the ship on cell 3,3, so it covers y 3 to 6. The three moves
        // that follow all end outside the board, the last one straight below column 3 at y 215,
        // and none may shift the preview.
        Script(w_->form).Run(
            "move I1 50,50; press R I1 50,50; move I1 -30,50; move P1 2,230; move I1 50,215");
        for (int y = 1; y <= 10; ++y) {
            const bool preview = y >= 3 && y <= 6;
            QCOMPARE(WindowDriver::CellFill(w_->form.Image1(), 3, y), preview ? clYellow : clGreen);
        }
        // A ship that was still horizontal would cover this cell too, so green here shows that it
        // was turned.
        QCOMPARE(WindowDriver::CellFill(w_->form.Image1(), 4, 3), clGreen);
    }

    // Held from the panel onto the board, the right button lets the red preview follow the pointer.
    void rightDragFromThePanelShowsThePreview()
    {
        Script(w_->form).Run("move P1 3,3; press R P1 3,3; move I1 130,90");
        for (int x = 1; x <= 10; ++x) {
            // Pixel 130,90 is cell 7,5, and four decks from x 7 end exactly at the board's edge on
            // x 10.
            const bool preview = x >= 7 && x <= 10;
            QCOMPARE(WindowDriver::CellFill(w_->form.Image1(), x, 5), preview ? clRed : clBlue);
        }
    }

    // A button held on the computer's board across a new game: the next press where the board
    // was does nothing, whatever the two buttons.
    void heldAcrossNewGame_data()
    {
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("pressed");
        QTest::addColumn<QString>("newGame");
        // Four buttons give 12 ordered pairs of different ones, each with two ways to start a new
        // game. Without the three pairs that hold the left button while using the menu, 21 rows
        // remain.
        const QStringList buttons{"L", "R", "M", "X1"};
        for (const QString& held : buttons) {
            for (const QString& pressed : buttons) {
                if (held == pressed) {
                    continue;
                }
                for (const QString& newGame : {QString("key F2"), QString("menu new")}) {
                    if (held == "L" && newGame == "menu new") {
                        continue;  // the menu is chosen with the left button
                    }
                    const QString name = held + " held, " + pressed + " pressed, " + newGame;
                    QTest::newRow(qPrintable(name)) << held << pressed << newGame;
                }
            }
        }
    }

    void heldAcrossNewGame()
    {
        QFETCH(QString, held);
        QFETCH(QString, pressed);
        QFETCH(QString, newGame);
        PlaceFleet();
        // The held button goes down in the battle and comes up only at the very end, so both later
        // presses, at the same spot and at another one, happen while it is still down after the
        // new game.
        Script(w_->form).Run(
            QString("move I2 90,90; press %1 I2 90,90; %2; press %3 I2 90,90; release %3 I2 90,90;"
                    "press %3 I2 150,30; release %3 I2 150,30; release %1 I2 150,30")
                .arg(held, newGame, pressed));
        const GameState& state = w_->form.State();
        QVERIFY(w_->messages.isEmpty());
        QCOMPARE(state.ShipStage, 3);
        QVERIFY(!state.GameOver);
        QCOMPARE(w_->form.Image2()->height(), 0);
        QCOMPARE(w_->driver.Label("Label12")->height(), 62);
        ForEachPlayingCell([&](int x, int y) {
            QCOMPARE(state.PlayerBoard.at(x, y), CellEmpty);
            // Only water and ships are allowed here: a hit or a miss would mean that one of the
            // later presses had fired at the new game's hidden fleet.
            QVERIFY(state.ComputerBoard.at(x, y) == CellEmpty ||
                    state.ComputerBoard.at(x, y) == CellShip);
            QCOMPARE(WindowDriver::CellFill(w_->form.Image1(), x, y), clBlue);
        });
    }

    // A side button is no press for the rules: no ship placed, no shot fired.
    void sideButtonsDoNothing()
    {
        Script(w_->form).Run(
            "move I1 30,30; press X1 I1 30,30; release X1 I1 30,30; press X2 I1 30,30;"
            "release X2 I1 30,30");
        QCOMPARE(w_->form.State().ShipStage, 3);
        PlaceFleet();
        // Takes a copy and not a reference, since a reference would follow the change this test
        // looks for.
        const Board before = w_->form.State().ComputerBoard;
        Script(w_->form).Run("move I2 30,30; press X1 I2 30,30; release X1 I2 30,30");
        QCOMPARE(w_->form.State().ComputerBoard, before);
    }

    // While the win message is open, presses on both boards and F2 reach nothing; Enter closes it.
    void nothingActsWhileTheMessageIsOpen()
    {
        // The box must really open here, because the test depends on a modal window standing in
        // front of the form.
        w_->form.SetMessageHandler(
            [this](const QString& text) { MessageBox::ShowMessage(text, &w_->form); });
        PlaceFleet();
        // The decks are gathered before the first shot, because firing changes the cells this
        // search looks for.
        QList<QPoint> decks;
        ForEachPlayingCell([&](int x, int y) {
            if (w_->form.State().ComputerBoard.at(x, y) == CellShip) {
                decks << QPoint(x, y);
            }
        });
        // One deck is held back so that the wait for the box can be set up before the shot that
        // wins and opens it.
        const QPoint last = decks.takeLast();
        for (const QPoint deck : decks) {
            w_->driver.ClickComputerCell(deck.x(), deck.y());
        }
        GameState duringBox;
        ModalBoxWait box([&](MessageBox& open) {
            Script(w_->form).Run(
                "move I1 30,30; press L I1 30,30; release L I1 30,30; press R I2 5,5;"
                "release R I2 5,5; press L I2 185,185; release L I2 185,185; key F2");
            // Copied while the box is still open, then compared with the state after it closes, so
            // a press that was merely delayed until then would be noticed as well.
            duringBox = w_->form.State();
            QTest::keyClick(&open, Qt::Key_Return);
        });
        w_->driver.ClickComputerCell(last.x(), last.y());
        QVERIFY2(box.Answered(), qPrintable(box.Fault()));
        QVERIFY(!QApplication::activeModalWidget());
        // Had F2 started a new game, the stage would be back at 3.
        QCOMPARE(duringBox.ShipStage, -1);
        QCOMPARE(w_->form.State().ComputerBoard, duringBox.ComputerBoard);
        QCOMPARE(w_->form.State().PlayerBoard, duringBox.PlayerBoard);
        QVERIFY(w_->form.State().GameOver);
    }

private:
    void PlaceFleet()
    {
        w_->driver.PlaceFleet();
        // The stage is -1 once the whole fleet stands. A failure here returns only from this
        // helper, so the calling test goes on, already marked as failed.
        QCOMPARE(w_->form.State().ShipStage, -1);
        w_->driver.PointerAway();
    }
};

QTEST_MAIN(PointerTest)
#include "pointer_test.moc"
