// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// PointerRouter.h: decides which board image a mouse event reaches, the way the game expects and
// not the way Qt routes it; the one place where Qt's mouse input is translated for the rules.
#pragma once

#include <optional>
#include <vector>

#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QPointer>

#include "NativeMotions.h"

class BoardImage;
class QMouseEvent;
class QWidget;
class QWindow;

// The game's mouse model:
// - a press reaches the image under the pointer;
// - a left press makes the control under the pointer hold it until the left button is released:
//   moves and presses of other buttons then go to that control, also from outside it;
// - the right and the middle button hold nothing: with only them down, moves and presses go to
//   the image under the pointer, or nowhere;
// - an image without area takes no input, and loses the pointer if it held it;
// - only moves of the pointer are moves: Qt's own move before a press or a release at a position
//   it had not seen is dropped (where the X server tells what the pointer did, a move it reported
//   is never taken for one of Qt's).
// While a modal box is open Qt itself delivers nothing to the window.
// Qt's grab and its routing to widgets are bypassed: the router watches the top-level window's
// events before Qt hands them to any widget, and the images are transparent to Qt's routing.
// Presses of the other buttons are kept from Qt's widgets altogether, so that they hold nothing
// there either: with the right button down, a left press still opens the menu.
class PointerRouter : public QObject {
    Q_OBJECT

public:
    PointerRouter(QWidget* window, std::vector<BoardImage*> images);

signals:
    // Positions are in the image's own pixels; outside 0..width−1 only while the image holds
    // the pointer.
    void pressed(BoardImage* image, Qt::MouseButton button, QPoint position);
    void moved(BoardImage* image, QPoint position);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    struct Move {
        QPointF windowPos;
        QPointF globalPos;
        quint64 timestamp;
        Qt::MouseButtons buttons;
    };
    // Who holds the pointer: an image, or no image (the left button went down elsewhere).
    using Holder = std::optional<BoardImage*>;

    void Watch(QWindow* handle);
    void OnMouse(const QMouseEvent& event);
    void OnPress(Qt::MouseButton button, QPointF windowPos);
    void OnMove(QPointF windowPos);
    void Defer(const QMouseEvent& event);
    void DropIfMadeUpFor(const QMouseEvent& event);
    void Flush();

    BoardImage* Target(QPointF windowPos);
    BoardImage* ImageUnder(QPointF windowPos) const;
    bool Accepts(const BoardImage* image) const;
    QPoint Local(const BoardImage* image, QPointF windowPos) const;

    QWidget* window_;
    std::vector<BoardImage*> images_;
    QPointer<QWindow> watched_;
    NativeMotions motions_;
    Holder holder_;
    std::optional<Move> pending_;
    bool flushPosted_ = false;
};
