// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// PointerRouter.cpp: who holds the pointer, which image is under it, and which moves are real.
#include "PointerRouter.h"

#include <cmath>
#include <utility>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include "BoardImage.h"

namespace {

const QEvent::Type FlushEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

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
QPoint PixelAt(QPointF position)
{
    return {static_cast<int>(std::floor(position.x())), static_cast<int>(std::floor(position.y()))};
}

}  // namespace

PointerRouter::PointerRouter(QWidget* window, std::vector<BoardImage*> images)
    : QObject(window), window_(window), images_(std::move(images))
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
    case QEvent::MouseButtonRelease:
        OnMouse(*static_cast<QMouseEvent*>(event));
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto& mouse = *static_cast<QMouseEvent*>(event);
        OnMouse(mouse);
        // Kept from Qt's widgets, whose grab would follow any button: with the right button held,
        // a left press must still open the menu.
        return mouse.button() != Qt::LeftButton;
    }
    // A key may start a new game: the moves made before it come first.
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
        Flush();
        return false;
    default: return false;
    }
}

bool PointerRouter::event(QEvent* event)
{
    if (event->type() == FlushEvent) {
        flushPosted_ = false;
        Flush();
        return true;
    }
    return QObject::event(event);
}

void PointerRouter::OnMouse(const QMouseEvent& event)
{
    if (event.type() == QEvent::MouseButtonDblClick) {
        return;  // the second press of a double click has just come as a press
    }
    DropIfMadeUpFor(event);
    Flush();
    if (!(HeldBefore(event) & Qt::LeftButton)) {
        holder_.reset();  // its release went to another window
    }
    switch (event.type()) {
    case QEvent::MouseMove:
        if (motions_.IsReal(event, watched_).value_or(false)) {
            OnMove(event.position());
        } else {
            Defer(event);
        }
        break;
    case QEvent::MouseButtonPress: OnPress(event.button(), event.position()); break;
    case QEvent::MouseButtonRelease:
        if (event.button() == Qt::LeftButton) {
            holder_.reset();
        }
        break;
    default: break;
    }
}

void PointerRouter::OnPress(Qt::MouseButton button, QPointF windowPos)
{
    BoardImage* target = Target(windowPos);
    if (button == Qt::LeftButton && !holder_) {
        holder_ = ImageUnder(windowPos);
    }
    if (target) {
        emit pressed(target, button, Local(target, windowPos));
    }
}

void PointerRouter::OnMove(QPointF windowPos)
{
    BoardImage* target = Target(windowPos);
    if (target) {
        emit moved(target, Local(target, windowPos));
    }
}

// A move is held back until the next event: Qt makes one up, with the press's own time and
// place, before a press or a release at a position it had not seen, and that one is dropped.
void PointerRouter::Defer(const QMouseEvent& event)
{
    pending_ = Move{event.position(), event.globalPosition(), event.timestamp(), event.buttons()};
    if (!flushPosted_) {
        flushPosted_ = true;
        // Ahead of the repaint, which Qt posts at low priority.
        QCoreApplication::postEvent(this, new QEvent(FlushEvent), Qt::HighEventPriority);
    }
}

void PointerRouter::DropIfMadeUpFor(const QMouseEvent& event)
{
    if (pending_ && event.type() != QEvent::MouseMove && pending_->timestamp == event.timestamp() &&
        pending_->globalPos == event.globalPosition() && pending_->buttons == HeldBefore(event)) {
        pending_.reset();
    }
}

void PointerRouter::Flush()
{
    if (!pending_) {
        return;
    }
    const Move move = *std::exchange(pending_, std::nullopt);
    if (!(move.buttons & Qt::LeftButton)) {
        holder_.reset();
    }
    OnMove(move.windowPos);
}

// The holder while the left button is down, else the image under the pointer.
BoardImage* PointerRouter::Target(QPointF windowPos)
{
    if (holder_ && *holder_ && !Accepts(*holder_)) {
        holder_.reset();  // it lost its area, and the pointer with it
    }
    return holder_ ? *holder_ : ImageUnder(windowPos);
}

BoardImage* PointerRouter::ImageUnder(QPointF windowPos) const
{
    for (BoardImage* image : images_) {
        if (Accepts(image) && image->rect().contains(Local(image, windowPos))) {
            return image;
        }
    }
    return nullptr;
}

bool PointerRouter::Accepts(const BoardImage* image) const
{
    return image->isVisible() && image->width() > 0 && image->height() > 0;
}

QPoint PointerRouter::Local(const BoardImage* image, QPointF windowPos) const
{
    return PixelAt(windowPos) - image->mapTo(window_, QPoint(0, 0));
}
