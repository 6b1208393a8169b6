// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// accessibility_test.cpp: the main window as assistive technology reads it: each board a table of
// cells named as the labels name them, every cell read as its picture shows it after every input,
// a control without area not shown, and each handler's changes told once, before any message box.
#include <functional>
#include <map>
#include <memory>
#include <set>

#include <QAccessible>
#include <QTest>

#include "BoardAccessibility.h"
#include "BoardImage.h"
#include "CellPictures.h"
#include "Game.h"
#include "MessageBox.h"
#include "Patience.h"
#include "TForm1.h"
#include "Title.h"
#include "WindowDriver.h"
#include "WindowTest.h"

namespace {

const QString PlayerBoard = QStringLiteral("Ваше поле");
const QString ComputerBoard = QStringLiteral("Поле компьютера");

AllowedPictures Pictures(std::initializer_list<CellPicture> pictures)
{
    AllowedPictures allowed;
    for (const CellPicture p : pictures) {
        allowed.pictures[static_cast<std::size_t>(allowed.count++)] = p;
    }
    return allowed;
}

// The pictures that a cell read as `word` may show: the words a listener hears, against the
// pixels a player sees. A red cell of the player's is a preview before the battle, sunk in it.
AllowedPictures PicturesOf(Side side, const QString& word, bool battle)
{
    using P = CellPicture;
    const std::map<QString, AllowedPictures> player = {
        {QStringLiteral("пусто"), Pictures({P::Blue, P::White, P::Green})},
        {QStringLiteral("предпросмотр корабля"),
         battle ? AllowedPictures{} : Pictures({P::Red, P::Yellow})},
        {QStringLiteral("корабль"), Pictures({P::Gray})},
        {QStringLiteral("промах"), Pictures({P::DotOnBlue, P::DotOnWhite, P::DotOnGreen})},
        {QStringLiteral("ранен"), Pictures({P::YellowCross})},
        {QStringLiteral("убит"), battle ? Pictures({P::Red}) : AllowedPictures{}},
    };
    const std::map<QString, AllowedPictures> computer = {
        {QStringLiteral("неизвестно"), Pictures({P::Blue})},
        {QStringLiteral("промах"), Pictures({P::DotOnBlue})},
        {QStringLiteral("ранен"), Pictures({P::RedCross})},
        {QStringLiteral("убит"), Pictures({P::Yellow})},
    };
    const auto& words = side == Side::Player ? player : computer;
    const auto found = words.find(word);
    return found == words.end() ? AllowedPictures{} : found->second;
}

// An event as a listener gets it: what it is about, read as it arrives.
struct Told {
    QAccessible::Event type;
    QString about;  // "board/cell" for a cell, the object's name for the rest
    QString description;
};

// Everything a screen reader can read of the window at one moment, by the same keys as Told.
struct Reading {
    std::map<QString, QString> descriptions;  // of the boards and of their cells
    std::map<QString, bool> invisible;        // of the boards and of the labels, by object name
};

}  // namespace

class AccessibilityTest : public WindowTest {
    Q_OBJECT

public:
    AccessibilityTest() : WindowTest(4242) {}

private slots:
    void initTestCase() { QGuiApplication::setApplicationDisplayName(GameTitle()); }

    void init()
    {
        WindowTest::init();
        if (QTest::currentTestFailed()) {
            return;
        }
        auto* accessibility = w_->form.findChild<BoardAccessibility*>();
        QVERIFY(accessibility != nullptr);
        accessibility->SetEventSink([this](QAccessibleEvent& event) { told_ << Tell(event); });
        w_->form.SetMessageHandler([this](const QString& text) {
            w_->messages << text;
            toldAtMessage_ = told_;
            readingAtMessage_ = Read();
        });
    }

    // Each board is a 10 × 10 table, its cells in reading order, each named by its column's
    // letter and its row's number, standing where its pixels are.
    void boardsAreTablesOfNamedCells_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("name");
        QTest::newRow("top left") << 0 << 0 << QStringLiteral("А1");
        QTest::newRow("top right") << 0 << 9 << QStringLiteral("К1");
        QTest::newRow("bottom left") << 9 << 0 << QStringLiteral("А10");
        QTest::newRow("bottom right") << 9 << 9 << QStringLiteral("К10");
        QTest::newRow("inside") << 2 << 4 << QStringLiteral("Д3");
        QTest::newRow("after Ж, З and И, К") << 6 << 9 << QStringLiteral("К7");
    }

    void boardsAreTablesOfNamedCells()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, name);
        PlaceFleet();  // both boards have their area
        for (BoardImage* image : {w_->form.Image1(), w_->form.Image2()}) {
            QAccessibleInterface* board = QAccessible::queryAccessibleInterface(image);
            QVERIFY(board != nullptr);
            QCOMPARE(board->role(), QAccessible::Table);
            QAccessibleTableInterface* table = board->tableInterface();
            QVERIFY(table != nullptr);
            QCOMPARE(table->rowCount(), 10);
            QCOMPARE(table->columnCount(), 10);
            QCOMPARE(board->childCount(), 100);
            QCOMPARE(table->columnDescription(column), name.left(1));
            QCOMPARE(table->rowDescription(row), name.mid(1));

            QAccessibleInterface* cell = table->cellAt(row, column);
            QVERIFY(cell != nullptr);
            QCOMPARE(cell->text(QAccessible::Name), name);
            QCOMPARE(cell->role(), QAccessible::Cell);
            QCOMPARE(cell->parent(), board);
            QCOMPARE(board->child(row * 10 + column), cell);
            QCOMPARE(board->indexOfChild(cell), row * 10 + column);
            QCOMPARE(cell->tableCellInterface()->rowIndex(), row);
            QCOMPARE(cell->tableCellInterface()->columnIndex(), column);
            QCOMPARE(cell->tableCellInterface()->table(), board);

            const QRect pixels(image->mapToGlobal(QPoint(20 * column, 20 * row)), QSize(20, 20));
            QCOMPARE(cell->rect(), pixels);
            QCOMPARE(board->childAt(pixels.center().x(), pixels.center().y()), cell);
            QCOMPARE(board->childAt(pixels.right(), pixels.bottom()), cell);
        }
    }

    // The computer's board without area is no table anyone can see or point at; its prompt is.
    void computerBoardIsHiddenInThePlacement()
    {
        QAccessibleInterface* board = QAccessible::queryAccessibleInterface(w_->form.Image2());
        QVERIFY(board->state().invisible);
        QAccessibleInterface* cell = board->tableInterface()->cellAt(4, 4);
        QVERIFY(cell->state().invisible);
        QVERIFY(cell->rect().isEmpty());
        const QPoint corner = w_->form.Image2()->mapToGlobal(QPoint(0, 0));
        QCOMPARE(board->childAt(corner.x(), corner.y()), nullptr);
        QVERIFY(!Interface("Label12")->state().invisible);
        QCOMPARE(Interface("Label12")->text(QAccessible::Name),
                 QString::fromStdString(PlacementPrompt));
        QVERIFY(Interface("Label13")->state().invisible);
        QVERIFY(Interface("Label26")->state().invisible);
        QVERIFY(!Interface("Label1")->state().invisible);
    }

    // A lost game, input by input: moves, turns, the fleet, a miss, a ship wounded and sunk,
    // water until the computer wins; every cell reads as shown and every change is told once.
    void eachInputOfALostGame()
    {
        QVERIFY(Step("start-up", [] {}));
        WindowDriver& d = w_->driver;
        BoardImage* player = w_->form.Image1();
        QVERIFY(Step("a move", [&] { d.Move(player, {45, 65}); }));
        QVERIFY(told_.isEmpty() == false);  // the white grid turned blue, with the preview
        QVERIFY(Step("a move inside the same cell", [&] { d.Move(player, {51, 71}); }));
        QCOMPARE(told_.size(), 0);  // wiped and painted again as it was: nothing changed
        QVERIFY(Step("a move to the next row", [&] { d.Move(player, {51, 91}); }));
        QVERIFY(Step("a turn", [&] { d.Click(player, {51, 91}, Qt::RightButton); }));
        QVERIFY(Step("a turn back", [&] { d.Click(player, {51, 91}, Qt::RightButton); }));
        PlaceFleetStepByStep();
        if (QTest::currentTestFailed()) {
            return;
        }

        const Board fleet = State().ComputerBoard;
        const QList<QPoint> water = CellsHolding(fleet, CellEmpty);
        QVERIFY(Step("a miss", [&] { d.ClickComputerCell(water[0].x(), water[0].y()); }));
        QCOMPARE(Description(ComputerBoard, water[0]), QStringLiteral("промах"));
        const QList<QPoint> ship = LongShip(fleet);
        for (const QPoint deck : ship) {
            QVERIFY(Step("a hit", [&] { d.ClickComputerCell(deck.x(), deck.y()); }));
        }
        for (const QPoint deck : ship) {
            QCOMPARE(Description(ComputerBoard, deck), QStringLiteral("убит"));
        }
        QCOMPARE(Description(ComputerBoard), QStringLiteral("Потоплено кораблей: 1 из 10"));

        for (const QPoint cell : water.mid(1)) {
            if (!w_->messages.isEmpty()) {
                break;
            }
            QVERIFY(Step("water", [&] { d.ClickComputerCell(cell.x(), cell.y()); }));
        }
        QCOMPARE(w_->messages, QStringList{QString::fromStdString(LossMessage)});
        const QString lost = QStringLiteral("Потоплено кораблей: 10 из 10. Вы проиграли");
        QVERIFY(WasTold(toldAtMessage_, PlayerBoard, lost));
        QCOMPARE(readingAtMessage_.descriptions.at(PlayerBoard), lost);

        QVERIFY(Step("a new game", [&] { w_->form.N2()->trigger(); }));
        QCOMPARE(Description(ComputerBoard, water[0]), QStringLiteral("неизвестно"));
        QCOMPARE(Description(PlayerBoard), QStringLiteral("Расставлено кораблей: 0 из 10"));
    }

    // A won game after a new game: every deck of the computer's, the win told before the box.
    void eachInputOfAWonGame()
    {
        w_->form.N2()->trigger();
        QCoreApplication::processEvents();
        PlaceFleetStepByStep();
        if (QTest::currentTestFailed()) {
            return;
        }
        for (const QPoint deck : CellsHolding(State().ComputerBoard, CellShip)) {
            QVERIFY(Step("a hit", [&] { w_->driver.ClickComputerCell(deck.x(), deck.y()); }));
        }
        QCOMPARE(w_->messages, QStringList{QString::fromStdString(WinMessage)});
        const QString won = QStringLiteral("Потоплено кораблей: 10 из 10. Вы победили");
        QVERIFY(WasTold(toldAtMessage_, ComputerBoard, won));
        QCOMPARE(readingAtMessage_.descriptions.at(ComputerBoard), won);
        QCOMPARE(Description(PlayerBoard), QStringLiteral("Потоплено кораблей: 0 из 10"));
    }

    // The end-of-game box is a modal alert, named by the program's title, described by its message.
    void messageBoxIsAnAlert()
    {
        MessageBox box(QString::fromStdString(LossMessage), &w_->form);
        QAccessibleInterface* alert = QAccessible::queryAccessibleInterface(&box);
        QCOMPARE(alert->role(), QAccessible::AlertMessage);
        QVERIFY(alert->state().modal);
        QCOMPARE(alert->text(QAccessible::Name), GameTitle());
        QCOMPARE(alert->text(QAccessible::Description),
                 QStringLiteral("Извините но вы проиграли.\nПопробуйте с игратьещё раз!"));
    }

private:
    const GameState& State() const { return w_->form.State(); }

    QAccessibleInterface* Interface(const char* objectName) const
    {
        return QAccessible::queryAccessibleInterface(w_->form.findChild<QWidget*>(objectName));
    }

    static QString About(QAccessibleInterface* iface)
    {
        if (iface->role() == QAccessible::Cell) {
            return iface->parent()->text(QAccessible::Name) + '/' + iface->text(QAccessible::Name);
        }
        if (iface->role() == QAccessible::Table) {
            return iface->text(QAccessible::Name);
        }
        return iface->object() ? iface->object()->objectName() : QString();
    }

    // Showing is read by object name, as Read() keeps it; descriptions by board and cell.
    static Told Tell(QAccessibleEvent& event)
    {
        QAccessibleInterface* iface = event.accessibleInterface();
        if (iface == nullptr) {
            return {event.type(), {}, {}};
        }
        const bool showing =
            event.type() == QAccessible::ObjectShow || event.type() == QAccessible::ObjectHide;
        return {event.type(),
                showing && iface->object() ? iface->object()->objectName() : About(iface),
                iface->text(QAccessible::Description)};
    }

    Reading Read() const
    {
        Reading reading;
        for (BoardImage* image : {w_->form.Image1(), w_->form.Image2()}) {
            QAccessibleInterface* board = QAccessible::queryAccessibleInterface(image);
            reading.descriptions[About(board)] = board->text(QAccessible::Description);
            reading.invisible[image->objectName()] = board->state().invisible;
            for (int i = 0; i < board->childCount(); ++i) {
                QAccessibleInterface* cell = board->child(i);
                reading.descriptions[About(cell)] = cell->text(QAccessible::Description);
            }
        }
        for (QLabel* label : w_->form.findChildren<QLabel*>()) {
            reading.invisible[label->objectName()] =
                QAccessible::queryAccessibleInterface(label)->state().invisible;
        }
        return reading;
    }

    QString Description(const QString& board, QPoint cell = {}) const
    {
        const QString key = cell.isNull() ? board : board + '/' + CellWords(cell.x(), cell.y());
        return Read().descriptions.at(key);
    }

    static bool WasTold(const QList<Told>& told, const QString& about, const QString& description)
    {
        for (const Told& t : told) {
            if (t.type == QAccessible::DescriptionChanged && t.about == about &&
                t.description == description) {
                return true;
            }
        }
        return false;
    }

    // Runs one input, lets what it queued be told, then checks what is read and what was told.
    bool Step(const char* what, const std::function<void()>& input)
    {
        const Reading before = Read();
        told_.clear();
        input();
        QCoreApplication::processEvents();
        const Reading after = Read();
        QStringList errors = ReadAsShown(after);
        errors += ToldChanges(before, after);
        if (!errors.isEmpty()) {
            qWarning().noquote() << what << ":\n  "
                                 << errors.mid(0, 12).join(QStringLiteral("\n  "));
        }
        return errors.isEmpty();
    }

    // Every cell of a board with area reads as what its pixels show; a board or a label reads
    // as hidden just when it has no area.
    QStringList ReadAsShown(const Reading& reading) const
    {
        QStringList errors;
        const bool battle = State().ShipStage < 0;
        const std::pair<Side, BoardImage*> boards[] = {{Side::Player, w_->form.Image1()},
                                                       {Side::Computer, w_->form.Image2()}};
        for (const auto& [side, image] : boards) {
            if (image->height() == 0) {
                continue;
            }
            const QString board = side == Side::Player ? PlayerBoard : ComputerBoard;
            ForEachPlayingCell([&](int x, int y) {
                const QString word = reading.descriptions.at(board + '/' + CellWords(x, y));
                if (!ShowsOneOf(*image->surface(), x, y, PicturesOf(side, word, battle))) {
                    errors << QStringLiteral("%1 %2 reads '%3' but shows %4")
                                  .arg(board, CellWords(x, y), word)
                                  .arg(QString::fromStdString(
                                      DescribeCell(*image->surface(), x, y)));
                }
            });
        }
        for (QWidget* widget : w_->form.findChildren<QWidget*>()) {
            const auto read = reading.invisible.find(widget->objectName());
            if (read != reading.invisible.end() && read->second != widget->size().isEmpty()) {
                errors << QStringLiteral("%1 of %2 × %3 reads as %4")
                              .arg(widget->objectName())
                              .arg(widget->width())
                              .arg(widget->height())
                              .arg(read->second ? "hidden" : "shown");
            }
        }
        return errors;
    }

    // What was told is exactly what changed between the two readings, each once.
    QStringList ToldChanges(const Reading& before, const Reading& after) const
    {
        QStringList errors;
        std::multiset<QString> described;
        std::multiset<QString> shown;
        for (const Told& t : told_) {
            if (t.type == QAccessible::DescriptionChanged) {
                described.insert(t.about);
            } else if (t.type == QAccessible::ObjectShow || t.type == QAccessible::ObjectHide) {
                shown.insert(t.about);
                if ((t.type == QAccessible::ObjectHide) != after.invisible.at(t.about)) {
                    errors
                        << QStringLiteral("%1 told as shown or hidden the wrong way").arg(t.about);
                }
            } else {
                errors << QStringLiteral("an unexpected event %1").arg(int(t.type));
            }
        }
        for (const auto& [key, description] : after.descriptions) {
            const bool changed = before.descriptions.at(key) != description;
            if (described.count(key) != (changed ? 1u : 0u)) {
                errors << QStringLiteral("%1: '%2' to '%3', told %4 times")
                              .arg(key, before.descriptions.at(key), description)
                              .arg(described.count(key));
            }
        }
        for (const auto& [name, invisible] : after.invisible) {
            const bool changed = before.invisible.at(name) != invisible;
            if (shown.count(name) != (changed ? 1u : 0u)) {
                errors << QStringLiteral("%1 %2, told %3 times")
                              .arg(name, changed ? "changed showing" : "kept its showing")
                              .arg(shown.count(name));
            }
        }
        return errors;
    }

    void PlaceFleetStepByStep()
    {
        int placed = 0;
        for (const Ship& ship : LegalFleet) {
            QVERIFY(Step("a ship placed", [&] { w_->driver.ClickPlayerCell(ship.x, ship.y); }));
            ++placed;
            const QString summary =
                placed < 10 ? QStringLiteral("Расставлено кораблей: %1 из 10").arg(placed)
                            : QStringLiteral("Потоплено кораблей: 0 из 10");
            QCOMPARE(Description(PlayerBoard), summary);
        }
        QCOMPARE(Description(ComputerBoard), QStringLiteral("Потоплено кораблей: 0 из 10"));
    }

    void PlaceFleet()
    {
        w_->driver.PlaceFleet();
        QCoreApplication::processEvents();
    }

    // The decks of a ship of two decks or more in `fleet`, found from its first deck.
    static QList<QPoint> LongShip(const Board& fleet)
    {
        for (const QPoint first : CellsHolding(fleet, CellShip)) {
            QList<QPoint> ship{first};
            for (QPoint next = first + QPoint(1, 0); fleet.at(next.x(), next.y()) == CellShip;
                 next += QPoint(1, 0)) {
                ship << next;
            }
            for (QPoint next = first + QPoint(0, 1); fleet.at(next.x(), next.y()) == CellShip;
                 next += QPoint(0, 1)) {
                ship << next;
            }
            if (ship.size() >= 2) {
                return ship;
            }
        }
        return {};
    }

    QList<Told> told_;
    QList<Told> toldAtMessage_;
    Reading readingAtMessage_;
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
