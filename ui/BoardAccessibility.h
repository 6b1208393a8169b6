// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// BoardAccessibility.h: the main window as assistive technology reads it: each board a group of
// its 100 cells, each cell named with what it shows («Б1, промах»), with no place on the screen
// while its board has no area; the message box an alert. And what a screen reader says after each
// handler: the narration of what it changed, once the input that caused it has settled.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include <QObject>
#include <QString>
#include <QTimer>

#include "GameState.h"
#include "Narrator.h"

class BoardImage;
class QLabel;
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

    // A cell was painted: it is read now, and what the handler changed is told once it has
    // returned.
    void Painted(Side side, int x, int y);
    // A new game is about to begin.
    void NewGame();
    // The end-of-game box is about to open with `message`: the narration ends with it, since the
    // box itself, opened by the press that ended the game, is not always heard.
    void Ending(const QString& message);
    // The game may have changed unpainted: told once the handler has returned.
    void Changed();

    // A row's number beside the board of `side` reads as that board's: the rows of both boards
    // run along one line of a screen reader's review, and their cells bear the same names.
    void NameRowLabel(QLabel* label, Side side) const;

    // What the interfaces read.
    BoardImage* Image(Side side) const;
    QString CellName(Side side, int x, int y) const;
    QString BoardName(Side side) const;
    QString BoardDescription(Side side) const;
    // The narration last spoken, for the notification that speaks it.
    QString Spoken() const { return spoken_; }

    // Replaces the delivery to Qt's accessibility, so that a test reads the events without
    // a bridge; with a sink set the events are made whether or not a bridge listens.
    using EventSink = std::function<void(QAccessibleEvent& event)>;
    void SetEventSink(EventSink sink) { sink_ = std::move(sink); }
    // How long the input must have been still before the narration is spoken; 0 speaks it as
    // soon as the handler has returned.
    void SetSettleTime(int milliseconds) { settle_.setInterval(milliseconds); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Rebase();
    bool Listening() const;
    void Deliver(QAccessibleEvent& event);
    void Tell();
    void MoveFocusWithThePhase();
    void Speak();

    const GameState& state_;
    Narrator narrator_;
    std::array<BoardImage*, 2> images_{};
    // What the listeners were last told, by board: each cell's word and the board's summary.
    std::array<std::array<Heard, BoardSize * BoardSize>, 2> toldCells_{};
    std::array<QString, 2> toldSummary_;
    bool telling_ = false;              // a Tell is queued
    bool stale_ = false;                // no one listened: what was told is not what the game shows
    std::optional<bool> focusPlacing_;  // the phase the focus was last moved for
    QString pending_;                   // told, not yet spoken
    QString spoken_;
    QTimer settle_;
    QObject* notification_ = nullptr;
    EventSink sink_;
};
