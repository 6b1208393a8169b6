// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// BoardAccessibility.h: the main window as assistive technology reads it: each board a table of
// its 100 cells, named as the labels name them and described from the game state; a label without
// area hidden as it is on screen; the message box an alert. And the events that tell a listener
// what each handler changed, so that a screen reader follows the game without asking.
#pragma once

#include <array>
#include <functional>

#include <QObject>
#include <QString>

#include "CellStatus.h"
#include "GameState.h"
#include "GameView.h"

class BoardImage;
class QAccessibleEvent;
class QWidget;

class BoardAccessibility : public QObject {
    Q_OBJECT

public:
    // For `form`, its parent, whose images will show the boards of `state`. Qt makes and keeps
    // the interface of a label when its text is first set, so this must be made before them.
    BoardAccessibility(QWidget* form, const GameState& state);
    // Once the window's controls are made: the two boards, and the labels to watch.
    void Follow(BoardImage* image1, BoardImage* image2);

    // A cell was painted: what the handler changed is told once it has returned.
    void Painted();
    // Tells now what changed since the last telling: before a message box opens, so that the
    // shot that ended the game is heard before the box.
    void Announce();

    // What the interfaces read.
    BoardImage* Image(Side side) const;
    CellStatus Status(Side side, int x, int y) const;
    QString BoardName(Side side) const;
    QString BoardDescription(Side side) const;

    // Replaces the delivery to Qt's accessibility, so that a test reads the events without
    // a bridge; with a sink set the events are made whether or not a bridge listens.
    using EventSink = std::function<void(QAccessibleEvent& event)>;
    void SetEventSink(EventSink sink) { sink_ = std::move(sink); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Listening() const;
    void Deliver(QAccessibleEvent& event);

    const GameState& state_;
    std::array<BoardImage*, 2> images_{};
    // What the listeners were last told, by board: each cell's status and the board's summary.
    std::array<std::array<CellStatus, BoardSize * BoardSize>, 2> toldCells_{};
    std::array<QString, 2> toldSummary_;
    bool announcing_ = false;
    EventSink sink_;
};

// The words read out, for the cell (x, y) of the playing area and for a status.
QString CellWords(int x, int y);
QString StatusWord(CellStatus status);
