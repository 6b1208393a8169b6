// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// games_test.cpp: whole games through the main window: placement by mouse, a win, a loss, new
// games.
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "Game.h"
#include "MessageBox.h"
#include "ModalBoxWait.h"
#include "TForm1.h"
#include "Title.h"
#include "WindowTest.h"

namespace {

int Count(const Board& board, CellCode code)
{
    return static_cast<int>(CellsHolding(board, code).size());
}

}  // namespace

class GamesTest : public WindowTest {
    Q_OBJECT

public:
    // With this seed the computer, answering a player who fires only into water, sinks the legal
    // fleet before its own water runs out, as playToLoss needs (four seeds in five do).
    GamesTest() : WindowTest(2025) {}

private slots:
    void initTestCase() { QGuiApplication::setApplicationDisplayName(GameTitle()); }

    // Firing at every deck of the computer's fleet wins; the computer never fires; then all stops.
    void playToWin()
    {
        PlaceFleet();
        const QList<QPoint> decks = CellsHolding(State().ComputerBoard, CellShip);
        QCOMPARE(decks.size(), 20);
        for (const QPoint deck : decks) {
            w_->driver.ClickComputerCell(deck.x(), deck.y(),
                                         deck.x() % 2 ? Qt::LeftButton : Qt::MiddleButton);
        }
        QCOMPARE(w_->messages, QStringList{QString::fromStdString(WinMessage)});
        QVERIFY(!w_->stateAtMessage.GameOver);  // set only once the box is closed
        QVERIFY(State().GameOver);
        QCOMPARE(Count(State().PlayerBoard, CellMiss), 0);
        // Every sunk deck shows yellow.
        for (const QPoint deck : decks) {
            QCOMPARE(WindowDriver::CellFill(w_->form.Image2(), deck.x(), deck.y()), clYellow);
        }
        ExpectNothingActsButNewGame();
    }

    // Firing only into water hands the computer a turn each time until it has sunk the fleet.
    void playToLoss()
    {
        PlaceFleet();
        const QList<QPoint> water = CellsHolding(State().ComputerBoard, CellEmpty);
        int shots = 0;
        for (const QPoint cell : water) {
            if (State().GameOver) {
                break;
            }
            const int missesBefore = Count(State().PlayerBoard, CellMiss);
            w_->driver.ClickComputerCell(cell.x(), cell.y(), Qt::RightButton);
            ++shots;
            QCOMPARE(Count(State().PlayerBoard, CellMiss), missesBefore + 1);
        }
        QCOMPARE(w_->messages, QStringList{QString::fromStdString(LossMessage)});
        QVERIFY(w_->stateAtMessage.GameOver);  // set before the box opens
        QVERIFY(FleetDestroyed(State().PlayerBoard));
        QCOMPARE(Count(State().PlayerBoard, CellMiss), shots);
        // Every sunk deck of the player's fleet is red.
        for (const QPoint deck : CellsHolding(State().PlayerBoard, CellHit)) {
            QCOMPARE(WindowDriver::CellFill(w_->form.Image1(), deck.x(), deck.y()), clRed);
        }
        ExpectNothingActsButNewGame();
    }

    // A new game in the middle of the placement forgets the ships placed and the turned ship.
    void newGameMidPlacement()
    {
        w_->driver.ClickPlayerCell(1, 1);
        w_->driver.ClickPlayerCell(1, 3, Qt::RightButton);
        w_->driver.ClickPlayerCell(1, 3);
        QCOMPARE(State().ShipStage, 2);
        w_->form.N2()->trigger();
        ExpectFreshPlacement();
    }

    // A new game in the middle of a battle brings the prompt back and a new hidden fleet.
    void newGameMidBattle()
    {
        PlaceFleet();
        const Board firstFleet = State().ComputerBoard;
        const QPoint water = CellsHolding(firstFleet, CellEmpty).front();
        w_->driver.ClickComputerCell(water.x(), water.y());
        w_->form.N2()->trigger();
        ExpectFreshPlacement();
        QVERIFY(!(State().ComputerBoard == firstFleet));
        // The second battle reveals a clean blue board over the first game's picture.
        PlaceFleet();
        QCOMPARE(WindowDriver::CellFill(w_->form.Image2(), water.x(), water.y()), clBlue);
        const QPoint centre = CellCentre(water.x(), water.y());
        QCOMPARE(SurfaceProbe::Pixel(*w_->form.Image2()->surface(), centre.x(), centre.y()),
                 clBlue);
    }

    // The real box of a won game: caption, two lines, one OK button, closed here by its button.
    void realMessageBoxAtTheWin()
    {
        w_->form.SetMessageHandler(
            [this](const QString& text) { MessageBox::ShowMessage(text, &w_->form); });
        PlaceFleet();
        QString caption;
        QString text;
        int buttons = -1;
        ModalBoxWait box([&](MessageBox& open) {
            caption = open.windowTitle();
            text = open.text();
            const QList<QPushButton*> all = open.findChildren<QPushButton*>();
            buttons = static_cast<int>(all.size());
            if (!all.isEmpty()) {
                all.front()->click();
            }
        });
        for (const QPoint deck : CellsHolding(State().ComputerBoard, CellShip)) {
            w_->driver.ClickComputerCell(deck.x(), deck.y());
        }
        QVERIFY2(box.Answered(), qPrintable(box.Fault()));
        QCOMPARE(caption, GameTitle());
        QCOMPARE(text, QStringLiteral("Поздравляю!\nВы победили."));
        QCOMPARE(buttons, 1);
        QVERIFY(State().GameOver);
    }

private:
    const GameState& State() const { return w_->form.State(); }

    void PlaceFleet()
    {
        w_->driver.PlaceFleet();
        QCOMPARE(State().ShipStage, -1);
        QCOMPARE(Count(State().PlayerBoard, CellShip), 20);
    }

    void ExpectFreshPlacement()
    {
        QCOMPARE(State().ShipStage, 3);
        QVERIFY(!State().Vertical);
        QVERIFY(!State().GameOver);
        QCOMPARE(Count(State().PlayerBoard, CellEmpty), 100);
        QCOMPARE(Count(State().ComputerBoard, CellShip), 20);
        QCOMPARE(w_->form.Image2()->height(), 0);
        QCOMPARE(w_->driver.Label("Label12")->height(), 62);
        QCOMPARE(w_->driver.Label("Label12")->text(), QString::fromStdString(PlacementPrompt));
        QCOMPARE(w_->driver.Label("Label26")->height(), 0);
        for (int x = 1; x <= 10; ++x) {
            for (int y = 1; y <= 10; ++y) {
                QCOMPARE(WindowDriver::CellFill(w_->form.Image1(), x, y), clBlue);
            }
        }
    }

    // After the end only a new game acts: presses on both boards change nothing.
    void ExpectNothingActsButNewGame()
    {
        const GameState over = State();
        const int shown = static_cast<int>(w_->messages.size());
        for (int x = 1; x <= 10; x += 3) {
            w_->driver.ClickComputerCell(x, x);
            w_->driver.ClickPlayerCell(x, x);
            w_->driver.ClickPlayerCell(x, x, Qt::RightButton);
        }
        QCOMPARE(State().ComputerBoard, over.ComputerBoard);
        QCOMPARE(State().PlayerBoard, over.PlayerBoard);
        QCOMPARE(State().Vertical, over.Vertical);
        QCOMPARE(w_->messages.size(), shown);
        w_->form.N2()->trigger();
        ExpectFreshPlacement();
    }
};

QTEST_MAIN(GamesTest)
#include "games_test.moc"
