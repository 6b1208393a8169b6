// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// PointerRouter.cpp: Qt's mouse events and the X server's motions, translated for PointerRules.
#include "PointerRouter.h"

#include <cmath>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include "BoardImage.h"
#include "Dispatch.h"

namespace {

const QEvent::Type FlushEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

static_assert(Qt::LeftButton == LeftButton && Qt::RightButton == RightButton &&
                  Qt::MiddleButton == MiddleButton,
              "the mouse model numbers the buttons as Qt does");

// A moment at which a move held back may go.
const PointerInput Flush{};
static_assert(PointerInput{}.kind == PointerInput::Kind::Flush);

// The buttons that were down just before the event.
Qt::MouseButtons HeldBefore(const QMouseEvent& event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress: return event.buttons() & ~event.button();
    case QEvent::MouseButtonRelease: return event.buttons() | event.button();
    default: return event.buttons();
    }
}

// The pixel that contains the position: a pixel covers [n, n + 1), also at a fractional scale.
PixelPoint PixelAt(QPointF position)
{
    return {static_cast<int>(std::floor(position.x())), static_cast<int>(std::floor(position.y()))};
}

PointerInput::Kind KindOf(const QMouseEvent& event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress: return PointerInput::Kind::Press;
    case QEvent::MouseButtonRelease: return PointerInput::Kind::Release;
    default: return PointerInput::Kind::Move;
    }
}

}  // namespace

PointerRouter::PointerRouter(QWidget* window, BoardImage* image1, BoardImage* image2, Game& game)
    : QObject(window), window_(window), images_{image1, image2}, game_(game),
      rules_([this](Side side) { return AreaOf(side); })
{
    // Qt's own routing would deliver to the images with its grab for every button.
    for (BoardImage* image : images_) {
        image->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // The native window exists from the first show on; mouse input cannot come earlier.
    window_->installEventFilter(this);
}

void PointerRouter::Watch(QWindow* handle)
{
    if (handle == watched_) {
        return;
    }
    if (watched_) {
        watched_->removeEventFilter(this);
    }
    watched_ = handle;
    motions_.Watch(handle);
    if (watched_) {
        watched_->installEventFilter(this);
    }
}

bool PointerRouter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_) {
        if (event->type() == QEvent::Show) {
            Watch(window_->windowHandle());
        }
        return false;
    }
    if (watched != watched_) {
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: OnMouse(*static_cast<QMouseEvent*>(event)); return false;
    case QEvent::MouseButtonPress: {
        const auto& mouse = *static_cast<QMouseEvent*>(event);
        OnMouse(mouse);
        // Kept from Qt's widgets, whose grab would follow any button: with the right button held,
        // a left press must still open the menu.
        return mouse.button() != Qt::LeftButton;
    }
    // The second press of a double click has just come as a press.
    case QEvent::MouseButtonDblClick:
        return static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton;
    // A key may start a new game: the moves made before it come first.
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: Route(Flush); return false;
    default: return false;
    }
}

bool PointerRouter::event(QEvent* event)
{
    if (event->type() == FlushEvent) {
        flushPosted_ = false;
        Route(Flush);
        return true;
    }
    return QObject::event(event);
}

void PointerRouter::OnMouse(const QMouseEvent& event)
{
    const QPointF global = event.globalPosition();
    const PointerInput::Kind kind = KindOf(event);
    Route({kind, static_cast<Buttons>(event.button()),
           static_cast<Buttons>(HeldBefore(event).toInt()), PixelAt(event.position()),
           event.timestamp(), global.x(), global.y(),
           kind == PointerInput::Kind::Move && motions_.IsReal(event)});
}

void PointerRouter::Route(const PointerInput& input)
{
    for (const Delivery& delivery : rules_.Handle(input)) {
        Dispatch(delivery, game_);
        emit delivered(delivery);
    }
    // A move held back waits for the next event, or for this, ahead of the repaint, which Qt
    // posts at low priority.
    if (rules_.MovePending() && !flushPosted_) {
        flushPosted_ = true;
        QCoreApplication::postEvent(this, new QEvent(FlushEvent), Qt::HighEventPriority);
    }
}

ImageArea PointerRouter::AreaOf(Side side) const
{
    const BoardImage* widget = images_[IndexOf(side)];
    const QPoint origin = widget->mapTo(window_, QPoint(0, 0));
    if (!widget->isVisible()) {
        return {origin.x(), origin.y(), 0, 0};
    }
    return {origin.x(), origin.y(), widget->width(), widget->height()};
}
