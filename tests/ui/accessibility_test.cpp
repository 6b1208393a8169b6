// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// accessibility_test.cpp: the main window as assistive technology reads it: each board a group of
// cells named as the labels name them and by what they show, every cell read as its picture shows
// it after every input, a control without area with no place on the screen, each handler's changes
// told once and its narration spoken once after it, the end of the game with it; and nothing of the
// window acts while the box is open, whatever path the action takes.
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include <QAccessible>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "BoardAccessibility.h"
#include "BoardImage.h"
#include "CellPictures.h"
#include "Game.h"
#include "MessageBox.h"
#include "ModalBoxWait.h"
#include "Narrator.h"
#include "Patience.h"
#include "TForm1.h"
#include "Title.h"
#include "WindowDriver.h"
#include "WindowTest.h"

namespace {

const QString PlayerBoard = QStringLiteral("Ваше поле");
const QString ComputerBoard = QStringLiteral("Поле компьютера");

// The pictures in sets of at most four, as AllowedPictures holds them.
QList<AllowedPictures> Pictures(std::initializer_list<CellPicture> pictures)
{
    QList<AllowedPictures> sets;
    for (const CellPicture p : pictures) {
        if (sets.isEmpty() || sets.back().count == static_cast<int>(sets.back().pictures.size())) {
            sets.append(AllowedPictures{});
        }
        sets.back().pictures[static_cast<std::size_t>(sets.back().count++)] = p;
    }
    return sets;
}

// The pictures that a cell read as `word` may show: the words a listener hears, against the
// pixels a player sees. A red cell of the player's is a preview before the battle, sunk in it; the
// preview reads as the water it covers.
QList<AllowedPictures> PicturesOf(Side side, const QString& word, bool battle)
{
    using P = CellPicture;
    const std::map<QString, QList<AllowedPictures>> player = {
        {QStringLiteral("пусто"), battle
                                      ? Pictures({P::Blue, P::White, P::Green})
                                      : Pictures({P::Blue, P::White, P::Green, P::Red, P::Yellow})},
        {QStringLiteral("корабль"), Pictures({P::Gray})},
        {QStringLiteral("промах"), Pictures({P::DotOnBlue, P::DotOnWhite, P::DotOnGreen})},
        {QStringLiteral("ранен"), Pictures({P::YellowCross})},
        {QStringLiteral("убит"), battle ? Pictures({P::Red}) : QList<AllowedPictures>{}},
    };
    const std::map<QString, QList<AllowedPictures>> computer = {
        {QStringLiteral("неизвестно"), Pictures({P::Blue})},
        {QStringLiteral("промах"), Pictures({P::DotOnBlue})},
        {QStringLiteral("ранен"), Pictures({P::RedCross})},
        {QStringLiteral("убит"), Pictures({P::Yellow})},
    };
    const auto& words = side == Side::Player ? player : computer;
    const auto found = words.find(word);
    return found == words.end() ? QList<AllowedPictures>{} : found->second;
}

bool ShowsOneOf(const PixelSurface& surface, int x, int y, const QList<AllowedPictures>& sets)
{
    return std::any_of(sets.begin(), sets.end(),
                       [&](const AllowedPictures& set) { return ShowsOneOf(surface, x, y, set); });
}

// An event as a listener gets it: what it is about, read as it arrives.
struct Told {
    bool narration;
    QAccessible::Event type;
    QString about;  // "board/cell" for a cell, the object's name for the rest
    QString text;   // a cell's name, a board's description, what a narration speaks
};

// Everything a screen reader can read of the window at one moment, by the same keys as Told.
struct Reading {
    std::map<QString, QString> texts;  // the boards' descriptions and their cells' names
    // Of the boards and of the labels, by object name: with no place on the screen, as a control
    // without area, and what its state says of its showing.
    std::map<QString, bool> placeless;
    std::map<QString, bool> invisible;
};

// The words of a cell's name, «Б1, промах»: what it shows.
QString Word(const QString& name)
{
    return name.section(QStringLiteral(", "), 1);
}

// A narration is spoken as an announcement where Qt has them, else as a notification shown.
bool IsNarration(const QAccessibleEvent& event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event.type() == QAccessible::Announcement) {
        return true;
    }
#endif
    QAccessibleInterface* iface = const_cast<QAccessibleEvent&>(event).accessibleInterface();
    return event.type() == QAccessible::ObjectShow && iface != nullptr &&
           iface->role() == QAccessible::Notification;
}

QString NarrationText(QAccessibleEvent& event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event.type() == QAccessible::Announcement) {
        return static_cast<QAccessibleAnnouncementEvent&>(event).message();
    }
#endif
    return event.accessibleInterface()->text(QAccessible::Name);
}

// The message of a box as the narration speaks it, on one line.
QString Spoken(const std::string& message)
{
    return QString::fromStdString(message).replace(QLatin1Char('\r'), QLatin1Char(' '));
}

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
        accessibility->SetEventSink([this](QAccessibleEvent& event) {
            told_ << Tell(event);
            if (told_.back().narration) {
                spoken_ << told_.back().text;
            }
        });
        accessibility->SetSettleTime(0);
        w_->form.SetMessageHandler([this](const QString& text) {
            w_->messages << text;
            toldAtMessage_ = told_;
            readingAtMessage_ = Read();
        });
    }

    // Each board is a group of 100 cells in reading order, each named by its column's letter, its
    // row's number and what it shows, standing where its pixels are, its text empty. Not a
    // table: a screen reader reads a table's whole row whenever the pointer enters it.
    void boardsAreGroupsOfNamedCells_data()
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

    void boardsAreGroupsOfNamedCells()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, name);
        PlaceFleet();  // both boards have their area
        for (BoardImage* image : {w_->form.Image1(), w_->form.Image2()}) {
            QAccessibleInterface* board = QAccessible::queryAccessibleInterface(image);
            QVERIFY(board != nullptr);
            QCOMPARE(board->role(), QAccessible::Grouping);
            QCOMPARE(board->tableInterface(), nullptr);
            QCOMPARE(board->childCount(), 100);

            QAccessibleInterface* cell = board->child(row * 10 + column);
            QVERIFY(cell != nullptr);
            const bool player = image == w_->form.Image1();
            const QString shows =
                player ? (InLegalFleet(column + 1, row + 1) ? QStringLiteral("корабль")
                                                            : QStringLiteral("пусто"))
                       : QStringLiteral("неизвестно");
            QCOMPARE(cell->text(QAccessible::Name), name + QStringLiteral(", ") + shows);
            QCOMPARE(cell->text(QAccessible::Description), QString());
            QCOMPARE(cell->role(), QAccessible::Cell);
            QCOMPARE(cell->parent(), board);
            QCOMPARE(board->indexOfChild(cell), row * 10 + column);

            const QRect pixels(image->mapToGlobal(QPoint(20 * column, 20 * row)), QSize(20, 20));
            QCOMPARE(cell->rect(), pixels);
            QCOMPARE(board->childAt(pixels.center().x(), pixels.center().y()), cell);
            QCOMPARE(board->childAt(pixels.right(), pixels.bottom()), cell);

            // An empty text whose one position is the cell: a review's click lands there.
            QAccessibleTextInterface* text = cell->textInterface();
            QVERIFY(text != nullptr);
            QCOMPARE(text->characterCount(), 0);
            QCOMPARE(text->text(0, 10), QString());
            QCOMPARE(text->characterRect(0), pixels);
            QCOMPARE(text->characterRect(1), QRect());
            QCOMPARE(text->offsetAtPoint(pixels.center()), 0);
            QCOMPARE(text->offsetAtPoint(pixels.bottomRight() + QPoint(1, 1)), -1);
        }
    }

    // The computer's board without area has no place anyone can see or point at, nor its cells
    // and labels; its prompt has. None of them is told hidden: a screen reader would keep what it
    // read of their visibility then, as Qt tells only of showing when they come back.
    void computerBoardIsHiddenInThePlacement()
    {
        QAccessibleInterface* board = QAccessible::queryAccessibleInterface(w_->form.Image2());
        QVERIFY(board->rect().isEmpty());
        QVERIFY(!board->state().invisible);
        QAccessibleInterface* cell = board->child(44);
        QVERIFY(!cell->state().invisible);
        QVERIFY(cell->rect().isEmpty());
        const QPoint corner = w_->form.Image2()->mapToGlobal(QPoint(0, 0));
        QCOMPARE(board->childAt(corner.x(), corner.y()), nullptr);
        QVERIFY(!Interface("Label12")->rect().isEmpty());
        QCOMPARE(Interface("Label12")->text(QAccessible::Name),
                 QString::fromStdString(PlacementPrompt));
        for (const char* label : {"Label13", "Label26"}) {
            QVERIFY(Interface(label)->rect().isEmpty());
            QVERIFY(!Interface(label)->state().invisible);
        }
        QVERIFY(!Interface("Label1")->rect().isEmpty());
    }

    // A lost game, input by input: moves, turns, the fleet, a miss, a ship wounded and sunk,
    // water until the computer wins; every cell reads as shown, every change is told once, and
    // each input is spoken as what it did.
    void eachInputOfALostGame()
    {
        QVERIFY(Step("start-up", [] {}, {}));
        WindowDriver& d = w_->driver;
        BoardImage* player = w_->form.Image1();
        QVERIFY(Step("a move", [&] { d.Move(player, {45, 65}); }, {}));
        QVERIFY(Step("a move inside the same cell", [&] { d.Move(player, {51, 71}); }, {}));
        QVERIFY(Step("a move to the next row", [&] { d.Move(player, {51, 91}); }, {}));
        const auto turn = [&] { d.Click(player, {51, 91}, Qt::RightButton); };
        QVERIFY(Step("a turn", turn, {QStringLiteral("Поворот: по вертикали.")}));
        QVERIFY(Step("a turn back", turn, {QStringLiteral("Поворот: по горизонтали.")}));
        PlaceFleetStepByStep();
        if (QTest::currentTestFailed()) {
            return;
        }

        const Board fleet = State().ComputerBoard;
        const QList<QPoint> water = CellsHolding(fleet, CellEmpty);
        QVERIFY(Step("a miss", [&] { d.ClickComputerCell(water[0].x(), water[0].y()); }));
        QVERIFY(
            spoken_.size() == 1 &&
            spoken_[0].startsWith(CellWords(water[0]) + QStringLiteral(": промах. Компьютер: ")));
        QCOMPARE(Word(Text(ComputerBoard, water[0])), QStringLiteral("промах"));
        const QList<QPoint> ship = LongShip(fleet);
        for (const QPoint deck : ship.mid(0, ship.size() - 1)) {
            QVERIFY(Step("a hit", [&] { d.ClickComputerCell(deck.x(), deck.y()); },
                         {CellWords(deck) + QStringLiteral(": ранен.")}));
        }
        QVERIFY(Step("the last deck",
                     [&] { d.ClickComputerCell(ship.back().x(), ship.back().y()); },
                     {CellWords(ship.back()) +
                      QStringLiteral(": убит. Потоплено кораблей компьютера: 1 из 10.")}));
        for (const QPoint deck : ship) {
            QCOMPARE(Word(Text(ComputerBoard, deck)), QStringLiteral("убит"));
        }
        QCOMPARE(Text(ComputerBoard), QStringLiteral("Потоплено кораблей: 1 из 10"));

        for (const QPoint cell : water.mid(1)) {
            if (!w_->messages.isEmpty()) {
                break;
            }
            QVERIFY(Step("water", [&] { d.ClickComputerCell(cell.x(), cell.y()); }));
            QCOMPARE(spoken_.size(), 1);
        }
        QCOMPARE(w_->messages, QStringList{QString::fromStdString(LossMessage)});
        const QString lost = QStringLiteral("Потоплено кораблей: 10 из 10. Вы проиграли");
        QVERIFY(WasTold(toldAtMessage_, PlayerBoard, lost));
        QCOMPARE(readingAtMessage_.texts.at(PlayerBoard), lost);
        // The shots that ended it, the last count, then the box's message, all at once.
        QCOMPARE(spoken_.size(), 1);
        QVERIFY2(spoken_[0].endsWith(QStringLiteral("Потоплено ваших кораблей: 10 из 10. ") +
                                     Spoken(LossMessage)),
                 qPrintable(spoken_[0]));

        QVERIFY(
            Step("a new game", [&] { w_->form.N2()->trigger(); }, {QStringLiteral("Новая игра.")}));
        QCOMPARE(Word(Text(ComputerBoard, water[0])), QStringLiteral("неизвестно"));
        QCOMPARE(Text(PlayerBoard), QStringLiteral("Расставлено кораблей: 0 из 10"));
    }

    // A won game after a new game: every deck of the computer's, the win spoken with the last shot.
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
            QCOMPARE(spoken_.size(), 1);
        }
        QCOMPARE(w_->messages, QStringList{QString::fromStdString(WinMessage)});
        const QString won = QStringLiteral("Потоплено кораблей: 10 из 10. Вы победили");
        QCOMPARE(
            readingAtMessage_.texts.at(ComputerBoard),
            QStringLiteral("Потоплено кораблей: 10 из 10"));  // the game ends when it is closed
        QCOMPARE(Text(ComputerBoard), won);
        QVERIFY2(spoken_[0].endsWith(QStringLiteral(": убит. Потоплено кораблей компьютера: 10 из "
                                                    "10. ") +
                                     Spoken(WinMessage)),
                 qPrintable(spoken_[0]));
        QCOMPARE(Text(PlayerBoard), QStringLiteral("Потоплено кораблей: 0 из 10"));
    }

    // While the real box is open, nothing of the main window acts, whatever path the action
    // takes: the menu's actions as a screen reader invokes them, the shortcut, the mouse. The
    // narration that ends the game is spoken while the box is open, once.
    void nothingActsWhileTheBoxIsOpen()
    {
        w_->form.SetMessageHandler(
            [this](const QString& text) { MessageBox::ShowMessage(text, &w_->form); });
        PlaceFleet();
        const GameState before = State();
        QStringList spokenInTheBox;
        spoken_.clear();
        const auto ending = [&] {
            return !spoken_.isEmpty() && spoken_.back().endsWith(Spoken(WinMessage));
        };
        ModalBoxWait box([&](MessageBox& open) {
            QTRY_VERIFY_WITH_TIMEOUT(ending(), WindowPatienceMs);
            spokenInTheBox = spoken_;
            const GameState atTheBox = State();
            for (const QString& action : {QStringLiteral("Новая игра"), QStringLiteral("Выход")}) {
                QAccessibleActionInterface* press = MenuAction(action);
                QVERIFY(press != nullptr);
                press->doAction(QAccessibleActionInterface::pressAction());
            }
            w_->form.N2()->trigger();
            w_->form.N3()->trigger();
            QTest::keyClick(&w_->form, Qt::Key_F2);
            w_->driver.ClickPlayerCell(9, 9);
            QCoreApplication::processEvents();
            QVERIFY(State().PlayerBoard == atTheBox.PlayerBoard);
            QVERIFY(State().ComputerBoard == atTheBox.ComputerBoard);
            QCOMPARE(State().ShipStage, atTheBox.ShipStage);
            QVERIFY(w_->form.isVisible());
            QTest::keyClick(&open, Qt::Key_Return);
        });
        for (const QPoint deck : CellsHolding(before.ComputerBoard, CellShip)) {
            w_->driver.ClickComputerCell(deck.x(), deck.y());
        }
        QVERIFY2(box.Answered(), qPrintable(box.Fault()));
        QVERIFY(State().GameOver);
        QVERIFY(w_->form.isVisible());
        QCOMPARE(ShipsSunk(State().ComputerBoard), 20);
        const auto withMessage =
            std::count_if(spokenInTheBox.begin(), spokenInTheBox.end(),
                          [](const QString& said) { return said.contains(Spoken(WinMessage)); });
        QCOMPARE(withMessage, 1);
        // Once closed, the box lets the menu act again.
        spoken_.clear();
        MenuAction(QStringLiteral("Новая игра"))
            ->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE_WITH_TIMEOUT(spoken_, QStringList{QStringLiteral("Новая игра.")},
                                  WindowPatienceMs);
        QCOMPARE(State().ShipStage, 3);
    }

    // The end-of-game box is a modal alert named by the program's title. Its message, which the
    // narration has spoken, labels it rather than describe it or stand in it unrelated, so that a
    // screen reader presenting the box does not say it again; it is still there to be read.
    void messageBoxIsAnAlert()
    {
        MessageBox box(QString::fromStdString(LossMessage), &w_->form);
        QAccessibleInterface* alert = QAccessible::queryAccessibleInterface(&box);
        QCOMPARE(alert->role(), QAccessible::AlertMessage);
        QVERIFY(alert->state().modal);
        QCOMPARE(alert->text(QAccessible::Name), GameTitle());
        QCOMPARE(alert->text(QAccessible::Description), QString());
        QAccessibleInterface* text =
            QAccessible::queryAccessibleInterface(box.findChild<QLabel*>("MessageText"));
        QCOMPARE(text->text(QAccessible::Name),
                 QStringLiteral("Извините но вы проиграли.\nПопробуйте с игратьещё раз!"));
        const auto labels = text->relations(QAccessible::Label);
        QVERIFY(std::any_of(labels.begin(), labels.end(),
                            [&](const auto& related) { return related.first == alert; }));
    }

private:
    const GameState& State() const { return w_->form.State(); }

    QAccessibleInterface* Interface(const char* objectName) const
    {
        return QAccessible::queryAccessibleInterface(w_->form.findChild<QWidget*>(objectName));
    }

    // The menu item of `text` in the menu bar's «Игра», as a screen reader reaches it.
    QAccessibleActionInterface* MenuAction(const QString& text) const
    {
        for (QAction* action : w_->form.menuBar()->actions()) {
            QMenu* menu = action->menu();
            QAccessibleInterface* items =
                menu ? QAccessible::queryAccessibleInterface(menu) : nullptr;
            for (int i = 0; items != nullptr && i < items->childCount(); ++i) {
                QAccessibleInterface* item = items->child(i);
                if (item->text(QAccessible::Name) == text) {
                    return item->actionInterface();
                }
            }
        }
        return nullptr;
    }

    static int ShipsSunk(const Board& board)
    {
        return static_cast<int>(CellsHolding(board, CellHit).size());
    }

    static QString CellWords(QPoint cell)
    {
        return QString::fromStdString(::CellWords(cell.x(), cell.y()));
    }

    static QString About(QAccessibleInterface* iface)
    {
        if (iface->role() == QAccessible::Cell) {
            const QString name = iface->text(QAccessible::Name);
            return iface->parent()->text(QAccessible::Name) + '/' + name.section(',', 0, 0);
        }
        if (iface->role() == QAccessible::Grouping) {
            return iface->text(QAccessible::Name);
        }
        return iface->object() ? iface->object()->objectName() : QString();
    }

    // Showing is read by object name, as Read() keeps it; the rest by board and cell.
    static Told Tell(QAccessibleEvent& event)
    {
        if (IsNarration(event)) {
            return {true, event.type(), QStringLiteral("narration"), NarrationText(event)};
        }
        QAccessibleInterface* iface = event.accessibleInterface();
        if (iface == nullptr) {
            return {false, event.type(), {}, {}};
        }
        const bool showing =
            event.type() == QAccessible::ObjectShow || event.type() == QAccessible::ObjectHide;
        const QAccessible::Text text =
            iface->role() == QAccessible::Cell ? QAccessible::Name : QAccessible::Description;
        return {false, event.type(),
                showing && iface->object() ? iface->object()->objectName() : About(iface),
                iface->text(text)};
    }

    Reading Read() const
    {
        Reading reading;
        for (BoardImage* image : {w_->form.Image1(), w_->form.Image2()}) {
            QAccessibleInterface* board = QAccessible::queryAccessibleInterface(image);
            reading.texts[About(board)] = board->text(QAccessible::Description);
            reading.placeless[image->objectName()] = board->rect().isEmpty();
            reading.invisible[image->objectName()] = board->state().invisible;
            for (int i = 0; i < board->childCount(); ++i) {
                QAccessibleInterface* cell = board->child(i);
                reading.texts[About(cell)] = cell->text(QAccessible::Name);
            }
        }
        for (QLabel* label : w_->form.findChildren<QLabel*>()) {
            QAccessibleInterface* read = QAccessible::queryAccessibleInterface(label);
            reading.placeless[label->objectName()] = read->rect().isEmpty();
            reading.invisible[label->objectName()] = read->state().invisible;
        }
        return reading;
    }

    // A board's description, or the name of one of its cells.
    QString Text(const QString& board, QPoint cell = {}) const
    {
        const QString key = cell.isNull() ? board : board + '/' + CellWords(cell);
        return Read().texts.at(key);
    }

    static bool WasTold(const QList<Told>& told, const QString& about, const QString& text)
    {
        for (const Told& t : told) {
            if (t.type == QAccessible::DescriptionChanged && t.about == about && t.text == text) {
                return true;
            }
        }
        return false;
    }

    // Runs one input, lets what it queued be told and spoken, then checks what is read, what
    // was told and, when `spoken` is given, what was spoken.
    bool Step(const char* what, const std::function<void()>& input, const QStringList& spoken)
    {
        return Step(what, input, &spoken);
    }

    bool Step(const char* what, const std::function<void()>& input,
              const QStringList* spoken = nullptr)
    {
        const Reading before = Read();
        told_.clear();
        spoken_.clear();
        const auto messages = w_->messages.size();
        input();
        // The narration waits for the input to settle, a timer of no time here.
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
        }
        const Reading after = Read();
        QStringList errors = ReadAsShown(after);
        // A box opened in the middle of the input: what changed before it was told before it.
        const bool boxed = w_->messages.size() != messages;
        errors += ToldChanges(before, boxed ? &readingAtMessage_ : nullptr, after);
        if (spoken && spoken_ != *spoken) {
            errors << QStringLiteral("spoken: '%1', expected '%2'")
                          .arg(spoken_.join(QStringLiteral("' '")),
                               spoken->join(QStringLiteral("' '")));
        }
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
                const QString name = reading.texts.at(board + '/' + CellWords({x, y}));
                if (!ShowsOneOf(*image->surface(), x, y, PicturesOf(side, Word(name), battle))) {
                    errors << QStringLiteral("%1 %2 reads '%3' but shows %4")
                                  .arg(board, CellWords({x, y}), name)
                                  .arg(QString::fromStdString(
                                      DescribeCell(*image->surface(), x, y)));
                }
            });
        }
        for (QWidget* widget : w_->form.findChildren<QWidget*>()) {
            const auto read = reading.placeless.find(widget->objectName());
            if (read != reading.placeless.end() && read->second != widget->size().isEmpty()) {
                errors << QStringLiteral("%1 of %2 × %3 reads as %4")
                              .arg(widget->objectName())
                              .arg(widget->width())
                              .arg(widget->height())
                              .arg(read->second ? "without a place" : "in its place");
            }
            if (reading.invisible.count(widget->objectName()) != 0 &&
                reading.invisible.at(widget->objectName())) {
                errors << QStringLiteral("%1 reads as hidden").arg(widget->objectName());
            }
        }
        return errors;
    }

    // What was told is exactly what changed between the two readings, each once: a cell by its
    // name, a board by its description; and at most one narration.
    QStringList ToldChanges(const Reading& before, const Reading* middle,
                            const Reading& after) const
    {
        QStringList errors;
        std::multiset<QString> changed;
        for (const Told& t : told_) {
            if (t.narration) {
                continue;
            }
            if (t.type == QAccessible::DescriptionChanged || t.type == QAccessible::NameChanged) {
                changed.insert(t.about);
            } else {
                errors << QStringLiteral("an unexpected event %1 about %2")
                              .arg(int(t.type))
                              .arg(t.about);
            }
        }
        for (const auto& [key, text] : after.texts) {
            const std::size_t times =
                middle == nullptr ? (before.texts.at(key) != text ? 1u : 0u)
                                  : (before.texts.at(key) != middle->texts.at(key) ? 1u : 0u) +
                                        (middle->texts.at(key) != text ? 1u : 0u);
            if (changed.count(key) != times) {
                errors << QStringLiteral("%1: '%2' to '%3', told %4 times")
                              .arg(key, before.texts.at(key), text)
                              .arg(changed.count(key));
            }
        }
        if (spoken_.size() > 1) {
            errors << QStringLiteral("%1 narrations for one input").arg(spoken_.size());
        }
        return errors;
    }

    void PlaceFleetStepByStep()
    {
        int placed = 0;
        for (const Ship& ship : LegalFleet) {
            QVERIFY(Step("a ship placed", [&] { w_->driver.ClickPlayerCell(ship.x, ship.y); }));
            ++placed;
            QCOMPARE(spoken_.size(), 1);
            QVERIFY2(
                spoken_[0].startsWith(QStringLiteral("Корабль: ") + CellWords({ship.x, ship.y})),
                qPrintable(spoken_[0]));
            const QString summary =
                placed < 10 ? QStringLiteral("Расставлено кораблей: %1 из 10").arg(placed)
                            : QStringLiteral("Потоплено кораблей: 0 из 10");
            QCOMPARE(Text(PlayerBoard), summary);
        }
        QCOMPARE(Text(ComputerBoard), QStringLiteral("Потоплено кораблей: 0 из 10"));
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
    QStringList spoken_;  // the narrations of the last step, or heard since the last clear
    QList<Told> toldAtMessage_;
    Reading readingAtMessage_;
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
