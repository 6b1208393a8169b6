// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// BoardAccessibility.cpp: the interfaces Qt hands to the accessibility bridge for the boards, their
// cells, the main window's labels and the message box, and the events that follow a handler.
#include "BoardAccessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QLabel>
#include <QList>
#include <QPointer>
#include <QResizeEvent>

#include "BoardImage.h"
#include "BoardLabels.h"
#include "Game.h"
#include "Geometry.h"
#include "MessageBox.h"

namespace {

constexpr int CellCount = BoardSize * BoardSize;

// Children in reading order: along row 1, then row 2, …
int CellIndex(int x, int y)
{
    return (y - 1) * BoardSize + (x - 1);
}

// A control without area is not on screen, however Qt itself counts it.
bool HasArea(const QWidget* widget)
{
    return !widget->size().isEmpty();
}

BoardAccessibility* OwnerOf(const QWidget* widget)
{
    return widget->window()->findChild<BoardAccessibility*>(QString(), Qt::FindDirectChildrenOnly);
}

class BoardCell;

// A board: a 10 × 10 table, its cells made when first asked for and kept for its life.
class BoardTable final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    BoardTable(BoardImage* image, BoardAccessibility* owner)
        : QAccessibleWidget(image, QAccessible::Table), owner_(owner)
    {
    }

    ~BoardTable() override
    {
        for (const QAccessible::Id id : cells_) {
            if (id != 0) {
                QAccessible::deleteAccessibleInterface(id);
            }
        }
    }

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
        s.invisible = s.invisible || !HasArea(widget());
        s.readOnly = true;
        return s;
    }

    int childCount() const override { return CellCount; }

    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= CellCount) {
            return nullptr;
        }
        return Cell(index % BoardSize + 1, index / BoardSize + 1);
    }

    int indexOfChild(const QAccessibleInterface* child) const override;

    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint local = widget()->mapFromGlobal(QPoint(x, y));
        if (!HasArea(widget()) || !OnBoardImage(local.x(), local.y())) {
            return nullptr;
        }
        return Cell(CellOfPixel(local.x()), CellOfPixel(local.y()));
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface) {
            return static_cast<QAccessibleTableInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    // QAccessibleTableInterface: rows are numbered, columns lettered; nothing is selectable.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        if (row < 0 || row >= BoardSize || column < 0 || column >= BoardSize) {
            return nullptr;
        }
        return Cell(column + 1, row + 1);
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override
    {
        return column >= 0 && column < BoardSize ? ColumnLetter(column + 1) : QString();
    }
    QString rowDescription(int row) const override
    {
        return row >= 0 && row < BoardSize ? QString::number(row + 1) : QString();
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return BoardSize; }
    int rowCount() const override { return BoardSize; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    QPointer<BoardAccessibility> owner_;
    mutable std::array<QAccessible::Id, CellCount> cells_{};
};

// A cell has no object of its own: it lives as long as its board's interface.
class BoardCell final : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    BoardCell(BoardTable* table, int x, int y) : table_(table), x_(x), y_(y) {}

    bool isValid() const override { return table_->isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return table_->window(); }

    QAccessibleInterface* parent() const override { return table_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid()) {
            return {};
        }
        switch (t) {
        case QAccessible::Name: return CellWords(x_, y_);
        case QAccessible::Description:
            return StatusWord(table_->owner().Status(table_->side(), x_, y_));
        default: return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        const QWidget* image = table_->image();
        if (!HasArea(image)) {
            return {};
        }
        return {image->mapToGlobal(QPoint(CellOrigin(x_), CellOrigin(y_))),
                QSize(CellSize, CellSize)};
    }

    QAccessible::Role role() const override { return QAccessible::Cell; }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = table_->state().invisible;
        s.readOnly = true;
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableCellInterface) {
            return static_cast<QAccessibleTableCellInterface*>(this);
        }
        return nullptr;
    }

    // QAccessibleTableCellInterface
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return x_ - 1; }
    int rowIndex() const override { return y_ - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return table_; }

    int x() const { return x_; }
    int y() const { return y_; }

private:
    BoardTable* table_;
    int x_;
    int y_;
};

QAccessibleInterface* BoardTable::Cell(int x, int y) const
{
    QAccessible::Id& id = cells_[static_cast<std::size_t>(CellIndex(x, y))];
    if (id == 0) {
        id = QAccessible::registerAccessibleInterface(
            new BoardCell(const_cast<BoardTable*>(this), x, y));
    }
    return QAccessible::accessibleInterface(id);
}

int BoardTable::indexOfChild(const QAccessibleInterface* child) const
{
    const auto* cell = child ? dynamic_cast<const BoardCell*>(child) : nullptr;
    if (cell == nullptr || cell->table() != this) {
        return -1;
    }
    return CellIndex(cell->x(), cell->y());
}

// A label of the main window, read as Qt reads any label, but not shown while it has no area.
class WindowLabel final : public QAccessibleWidget {
public:
    explicit WindowLabel(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return static_cast<const QLabel*>(widget())->text();
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = s.invisible || !HasArea(widget());
        s.readOnly = true;
        return s;
    }
};

// The end-of-game box: a modal alert named by its title and described by its message.
class MessageAlert final : public QAccessibleWidget {
public:
    explicit MessageAlert(MessageBox* box) : QAccessibleWidget(box, QAccessible::AlertMessage) {}

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.modal = static_cast<const MessageBox*>(widget())->isModal();
        return s;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty()) {
            return static_cast<const MessageBox*>(widget())->text();
        }
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* WindowInterfaces(const QString& className, QObject* object)
{
    if (className == QLatin1String("BoardImage")) {
        auto* image = static_cast<BoardImage*>(object);
        if (BoardAccessibility* owner = OwnerOf(image)) {
            return new BoardTable(image, owner);
        }
    } else if (className == QLatin1String("QLabel")) {
        auto* label = static_cast<QLabel*>(object);
        if (OwnerOf(label) != nullptr) {
            return new WindowLabel(label);
        }
    } else if (className == QLatin1String("MessageBox")) {
        return new MessageAlert(static_cast<MessageBox*>(object));
    }
    return nullptr;
}

}  // namespace

QString CellWords(int x, int y)
{
    return ColumnLetter(x) + QString::number(y);
}

QString StatusWord(CellStatus status)
{
    switch (status) {
    case CellStatus::Unknown: return QStringLiteral("неизвестно");
    case CellStatus::Empty: return QStringLiteral("пусто");
    case CellStatus::Preview: return QStringLiteral("предпросмотр корабля");
    case CellStatus::Ship: return QStringLiteral("корабль");
    case CellStatus::Miss: return QStringLiteral("промах");
    case CellStatus::Wounded: return QStringLiteral("ранен");
    case CellStatus::Sunk: return QStringLiteral("убит");
    }
    return {};
}

BoardAccessibility::BoardAccessibility(QWidget* form, const GameState& state)
    : QObject(form), state_(state)
{
    static const bool installed = [] {
        QAccessible::installFactory(WindowInterfaces);
        return true;
    }();
    (void)installed;
}

void BoardAccessibility::Follow(BoardImage* image1, BoardImage* image2)
{
    images_ = {image1, image2};
    for (const Side side : {Side::Player, Side::Computer}) {
        ForEachPlayingCell([&](int x, int y) {
            toldCells_[IndexOf(side)][static_cast<std::size_t>(CellIndex(x, y))] =
                Status(side, x, y);
        });
        toldSummary_[IndexOf(side)] = BoardDescription(side);
    }
    // Shown and hidden by their height alone: a change of area is a change of showing.
    for (QLabel* label : parent()->findChildren<QLabel*>()) {
        label->installEventFilter(this);
    }
    for (BoardImage* image : images_) {
        image->installEventFilter(this);
    }
}

BoardImage* BoardAccessibility::Image(Side side) const
{
    return images_[IndexOf(side)];
}

// The player reads their own board as its owner, the computer's as its opponent.
CellStatus BoardAccessibility::Status(Side side, int x, int y) const
{
    return StatusOf(BoardOf(state_, side), x, y,
                    side == Side::Player ? Reader::Owner : Reader::Opponent);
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
    const FleetCount fleet = CountFleet(board);
    if (state_.ShipStage >= 0) {
        return player ? QStringLiteral("Расставлено кораблей: %1 из 10").arg(fleet.ships)
                      : QStringLiteral("Откроется, когда вы расставите свои корабли");
    }
    QString text = QStringLiteral("Потоплено кораблей: %1 из %2").arg(fleet.sunk).arg(fleet.ships);
    if (FleetDestroyed(board)) {
        text += player ? QStringLiteral(". Вы проиграли") : QStringLiteral(". Вы победили");
    }
    return text;
}

bool BoardAccessibility::Listening() const
{
    return sink_ || QAccessible::isActive();
}

void BoardAccessibility::Deliver(QAccessibleEvent& event)
{
    if (sink_) {
        sink_(event);
    } else {
        QAccessible::updateAccessibility(&event);
    }
}

// Told once the handler has returned: a pass that wipes a cell and paints it again as it was
// tells nothing, and a listener hears each cell once, as the handler left it.
void BoardAccessibility::Painted()
{
    if (announcing_ || !Listening()) {
        return;
    }
    announcing_ = true;
    QMetaObject::invokeMethod(this, &BoardAccessibility::Announce, Qt::QueuedConnection);
}

// Every cell is compared, not only the painted ones: a new game empties the computer's board
// while it has no area, and nothing is painted there until the next battle.
void BoardAccessibility::Announce()
{
    announcing_ = false;
    if (!Listening()) {
        return;
    }
    for (const Side side : {Side::Player, Side::Computer}) {
        QAccessibleInterface* board = QAccessible::queryAccessibleInterface(Image(side));
        auto* table = board ? board->tableInterface() : nullptr;
        ForEachPlayingCell([&](int x, int y) {
            CellStatus& told = toldCells_[IndexOf(side)][static_cast<std::size_t>(CellIndex(x, y))];
            const CellStatus now = Status(side, x, y);
            if (now == told) {
                return;
            }
            told = now;
            if (QAccessibleInterface* cell = table ? table->cellAt(y - 1, x - 1) : nullptr) {
                QAccessibleEvent event(cell, QAccessible::DescriptionChanged);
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
}

bool BoardAccessibility::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && Listening()) {
        const auto* resize = static_cast<QResizeEvent*>(event);
        // The first resize, on the first show, tells nothing that the show does not.
        if (resize->oldSize().isValid() &&
            resize->oldSize().isEmpty() != resize->size().isEmpty()) {
            QAccessibleEvent shown(watched, resize->size().isEmpty() ? QAccessible::ObjectHide
                                                                     : QAccessible::ObjectShow);
            Deliver(shown);
        }
    }
    return QObject::eventFilter(watched, event);
}
