// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// BoardAccessibility.cpp: the interfaces Qt hands to the accessibility bridge for the boards, their
// cells, the main window's labels, the message box and the narration, and the events that follow a
// handler.
#include "BoardAccessibility.h"

#include <utility>

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QList>
#include <QPointer>

#include "BoardImage.h"
#include "GameFacts.h"
#include "Geometry.h"
#include "MessageBox.h"

namespace {

constexpr int CellCount = BoardSize * BoardSize;
// How long input must have been still before the narration is spoken: longer than a screen
// reader takes to hear of a press from the system, so that the press does not cut it short.
constexpr int SettleTime = 300;

// Children in reading order: along row 1, then row 2, …
int CellIndex(int x, int y)
{
    // Coordinates count from 1 and the index from 0, so cell (3, 2) gives 1 * 10 + 2 = 12.
    // BoardTable::child undoes this and has to change with it.
    return (y - 1) * BoardSize + (x - 1);
}

// A control shown and hidden by its height alone stays showing, as Qt counts it, and without area
// has no place on the screen to be found at. Were it told hidden, a screen reader would keep
// what it read of its visibility then, since Qt tells only of showing when it comes back.
bool HasArea(const QWidget* widget)
{
    // A QSize is empty when either side is zero or less, so a label 184 wide and 0 high counts as
    // having no area.
    return !widget->size().isEmpty();
}

// Finds the owner as a direct child of the widget's top-level window. A null result means the
// widget stands in some other window, and the factory then leaves it to Qt.
BoardAccessibility* OwnerOf(const QWidget* widget)
{
    return widget->window()->findChild<BoardAccessibility*>(QString(), Qt::FindDirectChildrenOnly);
}

class BoardCell;

// A board: a group of its 100 cells in reading order, made when first asked for and kept for its
// life. Not a table: a screen reader reads a whole row of a table whenever the pointer enters it.
class BoardGroup final : public QAccessibleWidget {
public:
    BoardGroup(BoardImage* image, BoardAccessibility* owner)
        : QAccessibleWidget(image, QAccessible::Grouping), owner_(owner)
    {
    }

    ~BoardGroup() override
    {
        for (const QAccessible::Id id : cells_) {
            if (id != 0) {
                QAccessible::deleteAccessibleInterface(id);
            }
        }
    }

    // The owner can be destroyed before this interface, and the QPointer then reads as null.
    // owner() and side() dereference it without a check, so callers test isValid() first.
    bool isValid() const override { return QAccessibleWidget::isValid() && owner_; }

    const BoardAccessibility& owner() const { return *owner_; }
    Side side() const
    {
        return owner_->Image(Side::Player) == widget() ? Side::Player : Side::Computer;
    }
    const QWidget* image() const { return widget(); }

    QAccessibleInterface* Cell(int x, int y) const;

    QString text(QAccessible::Text t) const override
    {
        if (!isValid()) {
            return {};
        }
        switch (t) {
        case QAccessible::Name: return owner_->BoardName(side());
        case QAccessible::Description: return owner_->BoardDescription(side());
        default: return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }

    int childCount() const override { return CellCount; }

    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= CellCount) {
            return nullptr;
        }
        // The inverse of CellIndex: index 12 gives x = 12 % 10 + 1 = 3 and y = 12 / 10 + 1 = 2.
        return Cell(index % BoardSize + 1, index / BoardSize + 1);
    }

    int indexOfChild(const QAccessibleInterface* child) const override;

    QAccessibleInterface* childAt(int x, int y) const override
    {
        // Qt asks in screen coordinates, while the cell arithmetic works in pixels of the image.
        // Points off the board are turned away before the conversion, because Cell does not check
        // its range.
        const QPoint local = widget()->mapFromGlobal(QPoint(x, y));
        if (!HasArea(widget()) || !OnBoardImage(local.x(), local.y())) {
            return nullptr;
        }
        return Cell(CellOfPixel(local.x()), CellOfPixel(local.y()));
    }

private:
    QPointer<BoardAccessibility> owner_;
    // Holds ids in CellIndex order, with 0 for a cell not made yet. It is mutable because the
    // const lookups fill it on demand.
    mutable std::array<QAccessible::Id, CellCount> cells_{};
};

// A cell has no object of its own: it lives as long as its board's interface. Its name says what
// it shows, since that is what a screen reader speaks under the pointer and in its review. It has
// an empty text whose one position is the whole cell: a screen reader that clicks an item of its
// review clicks where the item's text begins. A text of its own a screen reader would keep apart
// from the name, and read stale after a shot.
class BoardCell final : public QAccessibleInterface, public QAccessibleTextInterface {
public:
    BoardCell(BoardGroup* board, int x, int y) : board_(board), x_(x), y_(y) {}

    bool isValid() const override { return board_->isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return board_->window(); }

    QAccessibleInterface* parent() const override { return board_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid() || t != QAccessible::Name) {
            return {};
        }
        return board_->owner().CellName(board_->side(), x_, y_);
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        const QWidget* image = board_->image();
        if (!HasArea(image)) {
            return {};
        }
        return {image->mapToGlobal(QPoint(CellOrigin(x_), CellOrigin(y_))),
                QSize(CellSize, CellSize)};
    }

    QAccessible::Role role() const override { return QAccessible::Cell; }

    // Shown or hidden with its board alone, which a screen reader hears of: it keeps what it
    // read of a cell's own visibility when it started, whatever it is told later. Without area
    // the cell has no place on the screen to be found at.
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                                  : nullptr;
    }

    // The text: empty, read-only, nothing selected, the cursor at its start.
    QString text(int, int) const override { return {}; }
    int characterCount() const override { return 0; }
    QRect characterRect(int offset) const override { return offset == 0 ? rect() : QRect(); }
    int offsetAtPoint(const QPoint& point) const override
    {
        return rect().contains(point) ? 0 : -1;
    }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    int selectionCount() const override { return 0; }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override
    {
        *start = *end = offset;
        return {};
    }

    int x() const { return x_; }
    int y() const { return y_; }
    const BoardGroup* board() const { return board_; }

private:
    BoardGroup* board_;
    int x_;
    int y_;
};

QAccessibleInterface* BoardGroup::Cell(int x, int y) const
{
    QAccessible::Id& id = cells_[static_cast<std::size_t>(CellIndex(x, y))];
    if (id == 0) {
        id = QAccessible::registerAccessibleInterface(
            new BoardCell(const_cast<BoardGroup*>(this), x, y));
    }
    return QAccessible::accessibleInterface(id);
}

int BoardGroup::indexOfChild(const QAccessibleInterface* child) const
{
    const auto* cell = child ? dynamic_cast<const BoardCell*>(child) : nullptr;
    if (cell == nullptr || cell->board() != this) {
        return -1;
    }
    return CellIndex(cell->x(), cell->y());
}

// The end-of-game box: a modal alert named by its title. Its message is the narration's last
// words, so the alert does not describe it again, and its text labels the box rather than stand
// in it as one more thing a screen reader reads out.
class MessageAlert final : public QAccessibleWidget {
public:
    explicit MessageAlert(MessageBox* box) : QAccessibleWidget(box, QAccessible::AlertMessage) {}

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.modal = static_cast<const MessageBox*>(widget())->isModal();
        return s;
    }
};

class MessageText final : public QAccessibleWidget {
public:
    explicit MessageText(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            return static_cast<const QLabel*>(widget())->text();
        }
        return QAccessibleWidget::text(t);
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto related = QAccessibleWidget::relations(match);
        if (match & QAccessible::Label) {
            related.append(
                {QAccessible::queryAccessibleInterface(widget()->window()), QAccessible::Label});
        }
        return related;
    }
};

// Where Qt has no announcements, the narration is spoken as a notification, shown each time it
// has something new to say; its name is what it says.
class NotificationVoice final : public QAccessibleObject {
public:
    NotificationVoice(QObject* voice, BoardAccessibility* owner, QWidget* form)
        : QAccessibleObject(voice), owner_(owner), form_(form)
    {
    }

    QAccessibleInterface* parent() const override
    {
        return form_ ? QAccessible::queryAccessibleInterface(form_) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && owner_ ? owner_->Spoken() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QPointer<BoardAccessibility> owner_;
    QPointer<QWidget> form_;
};

QAccessibleInterface* WindowInterfaces(const QString& className, QObject* object)
{
    if (className == QLatin1String("BoardImage")) {
        auto* image = static_cast<BoardImage*>(object);
        if (BoardAccessibility* owner = OwnerOf(image)) {
            return new BoardGroup(image, owner);
        }
    } else if (className == QLatin1String("QLabel")) {
        auto* label = static_cast<QLabel*>(object);
        if (qobject_cast<MessageBox*>(label->window()) != nullptr) {
            return new MessageText(label);
        }
    } else if (className == QLatin1String("MessageBox")) {
        return new MessageAlert(static_cast<MessageBox*>(object));
    }
    return nullptr;
}

QString FromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

}  // namespace

BoardAccessibility::BoardAccessibility(QWidget* form, const GameState& state)
    : QObject(form), state_(state), narrator_(state)
{
    static const bool installed = [] {
        QAccessible::installFactory(WindowInterfaces);
        return true;
    }();
    (void)installed;
    settle_.setSingleShot(true);
    settle_.setInterval(SettleTime);
    connect(&settle_, &QTimer::timeout, this, &BoardAccessibility::Speak);
    notification_ = new QObject(this);
    notification_->setObjectName("Narration");
    QAccessible::registerAccessibleInterface(new NotificationVoice(notification_, this, form));
    // Every input restarts the wait before the narration is spoken.
    QCoreApplication::instance()->installEventFilter(this);
}

void BoardAccessibility::Follow(BoardImage* image1, BoardImage* image2)
{
    images_ = {image1, image2};
    Rebase();
}

// What the game shows now counts as told.
void BoardAccessibility::Rebase()
{
    narrator_.Rebase();
    for (const Side side : {Side::Player, Side::Computer}) {
        ForEachPlayingCell([&](int x, int y) {
            toldCells_[IndexOf(side)][static_cast<std::size_t>(CellIndex(x, y))] =
                narrator_.HeardAt(side, x, y);
        });
        toldSummary_[IndexOf(side)] = BoardDescription(side);
    }
}

BoardImage* BoardAccessibility::Image(Side side) const
{
    return images_[IndexOf(side)];
}

void BoardAccessibility::NameRowLabel(QLabel* label, Side side) const
{
    label->setAccessibleName(BoardName(side) + QStringLiteral(", ") + label->text());
}

QString BoardAccessibility::CellName(Side side, int x, int y) const
{
    return FromUtf8(narrator_.CellName(side, x, y));
}

QString BoardAccessibility::BoardName(Side side) const
{
    return side == Side::Player ? QStringLiteral("Ваше поле") : QStringLiteral("Поле компьютера");
}

// The fleet of the board as the rules leave it: placed, or sunk, and the end of the game.
QString BoardAccessibility::BoardDescription(Side side) const
{
    const bool player = side == Side::Player;
    const Board& board = BoardOf(state_, side);
    if (FleetBeingPlaced(state_)) {
        return player ? QStringLiteral("Расставлено кораблей: %1 из %2")
                            .arg(ShipCount(board))
                            .arg(FleetSize)
                      : QStringLiteral("Откроется, когда вы расставите свои корабли");
    }
    QString text =
        QStringLiteral("Потоплено кораблей: %1 из %2").arg(SunkShips(board)).arg(FleetSize);
    const Winner winner = WinnerOf(state_);
    if (player && winner == Winner::Computer) {
        text += QStringLiteral(". Вы проиграли");
    } else if (!player && winner == Winner::Player) {
        text += QStringLiteral(". Вы победили");
    }
    return text;
}

bool BoardAccessibility::Listening() const
{
    // A sink counts as a listener even when no assistive technology is running. Without either, no
    // events are built or queued.
    return sink_ || QAccessible::isActive();
}

void BoardAccessibility::Deliver(QAccessibleEvent& event)
{
    // A sink receives the event in place of Qt, not in addition to it. Events are local to the
    // caller, so a sink must not keep the reference after it returns.
    if (sink_) {
        sink_(event);
    } else {
        QAccessible::updateAccessibility(&event);
    }
}

void BoardAccessibility::Painted(Side side, int x, int y)
{
    if (!Listening()) {
        stale_ = true;
        return;
    }
    narrator_.Painted(side, x, y);
    Changed();
}

void BoardAccessibility::NewGame()
{
    narrator_.NewGame();
    Changed();
}

void BoardAccessibility::Ending(const QString& message)
{
    Tell();
    QString words = message;
    words.replace(QLatin1Char('\r'), QLatin1Char(' '));
    pending_ += (pending_.isEmpty() ? QString() : QStringLiteral(" ")) + words;
    settle_.start();
}

// Told once the handler has returned: a pass that wipes a cell and paints it again as it was
// tells nothing, and a listener hears each cell once, as the handler left it.
void BoardAccessibility::Changed()
{
    if (telling_ || !Listening()) {
        return;
    }
    telling_ = true;
    QMetaObject::invokeMethod(this, &BoardAccessibility::Tell, Qt::QueuedConnection);
}

// Every cell is compared, not only the painted ones: a new game empties the computer's board
// while it has no area, and nothing is painted there until the next battle. What changed is
// told at once, so that what a listener reads is never stale; what it means is spoken later.
void BoardAccessibility::Tell()
{
    telling_ = false;
    if (!Listening()) {
        stale_ = true;
        return;
    }
    if (stale_) {
        stale_ = false;
        Rebase();
        MoveFocusWithThePhase();
        return;
    }
    for (const Side side : {Side::Player, Side::Computer}) {
        QAccessibleInterface* board = QAccessible::queryAccessibleInterface(Image(side));
        ForEachPlayingCell([&](int x, int y) {
            Heard& told = toldCells_[IndexOf(side)][static_cast<std::size_t>(CellIndex(x, y))];
            const Heard now = narrator_.HeardAt(side, x, y);
            if (now == told) {
                return;
            }
            told = now;
            if (QAccessibleInterface* cell = board ? board->child(CellIndex(x, y)) : nullptr) {
                QAccessibleEvent event(cell, QAccessible::NameChanged);
                Deliver(event);
            }
        });
        QString summary = BoardDescription(side);
        if (summary != toldSummary_[IndexOf(side)]) {
            toldSummary_[IndexOf(side)] = std::move(summary);
            if (board != nullptr) {
                QAccessibleEvent event(board, QAccessible::DescriptionChanged);
                Deliver(event);
            }
        }
    }
    MoveFocusWithThePhase();
    const QString said = FromUtf8(narrator_.Take());
    if (!said.isEmpty()) {
        pending_ += (pending_.isEmpty() ? QString() : QStringLiteral(" ")) + said;
        settle_.start();
    }
}

// The board the player acts on has the focus: the player's while the fleet is placed, the
// computer's in the battle. A screen reader then says which board is in play, and reviews the
// window afresh, the computer's board included once it has appeared.
void BoardAccessibility::MoveFocusWithThePhase()
{
    const bool placing = FleetBeingPlaced(state_);
    if (focusPlacing_ == placing) {
        return;
    }
    focusPlacing_ = placing;
    Image(placing ? Side::Player : Side::Computer)->setFocus(Qt::OtherFocusReason);
}

// A screen reader stops speaking at a press, which it hears from the system a little after the
// program does: what a press changed is spoken once the input has been still that long.
void BoardAccessibility::Speak()
{
    if (pending_.isEmpty()) {
        return;
    }
    spoken_ = std::exchange(pending_, QString());
    if (!Listening()) {
        return;
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(parent(), spoken_);
    Deliver(event);
#else
    // Its new name first, or a listener that keeps names would hear the last one again.
    QAccessibleEvent renamed(notification_, QAccessible::NameChanged);
    Deliver(renamed);
    QAccessibleEvent shown(notification_, QAccessible::ObjectShow);
    Deliver(shown);
#endif
}

bool BoardAccessibility::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (!pending_.isEmpty()) {
            settle_.start();
        }
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}
