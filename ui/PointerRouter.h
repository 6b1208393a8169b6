// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// PointerRouter.h: hands Qt's mouse events to the game's mouse model (PointerRules) and what it
// delivers to the rules; the one place where Qt's mouse input is translated for them.
#pragma once

#include <array>

#include <QObject>
#include <QPointer>

#include "NativeMotions.h"
#include "PointerRules.h"

class BoardImage;
class Game;
class QMouseEvent;
class QWidget;
class QWindow;

// While a modal box is open Qt itself delivers nothing to the window.
// Qt's grab and its routing to widgets are bypassed: the router watches the top-level window's
// events before Qt hands them to any widget, and the images are transparent to Qt's routing.
// Presses of the other buttons are kept from Qt's widgets altogether, so that they hold nothing
// there either: with the right button down, a left press still opens the menu. Where the X
// server tells what the pointer did, a move it reported is never taken for one Qt made up.
class PointerRouter : public QObject {
    Q_OBJECT

public:
    // `image1` shows the player's board, `image2` the computer's; `game` gets what they receive.
    PointerRouter(QWidget* window, BoardImage* image1, BoardImage* image2, Game& game);

signals:
    // Each delivery once the rules have had it, for whoever follows the pointer from outside.
    void delivered(const Delivery& delivery);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void Watch(QWindow* handle);
    void OnMouse(const QMouseEvent& event);
    void Route(const PointerInput& input);
    ImageArea AreaOf(Side side) const;

    QWidget* window_;
    std::array<BoardImage*, 2> images_;  // by IndexOf
    Game& game_;
    QPointer<QWindow> watched_;
    NativeMotions motions_;
    PointerRules rules_;
    bool flushPosted_ = false;
};
