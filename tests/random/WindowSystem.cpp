// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// WindowSystem.cpp: routing of the pointer and the keys between the windows of the program.
#include "WindowSystem.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWidget>

namespace {

// A clock of its own, a quarter of a second from a press to the next, so that Qt sees a double
// click only where one is meant; it runs on across sessions, as Qt remembers the last press.
int Clock(int step)
{
    static int now = 1000;
    now += step;
    return now;
}

QWindow* WindowOf(QWidget* widget)
{
    return widget != nullptr && widget->isVisible() ? widget->windowHandle() : nullptr;
}

}  // namespace

// The topmost of our windows under the pointer: a popup menu, a modal box, the main window.
QWindow* WindowSystem::WindowUnderPointer() const
{
    for (QWindow* window : {WindowOf(QApplication::activePopupWidget()),
                            WindowOf(QApplication::activeModalWidget()), main_.data()}) {
        if (window != nullptr && window->isVisible() && window->geometry().contains(pointer_)) {
            return window;
        }
    }
    return nullptr;
}

// An open popup grabs the pointer; otherwise the window that took the first held button.
QWindow* WindowSystem::Receiver() const
{
    if (QWindow* popup = WindowOf(QApplication::activePopupWidget())) {
        return popup;
    }
    if (ours_ != Qt::NoButton && grab_) {
        return grab_;
    }
    return WindowUnderPointer();
}

bool WindowSystem::OverExitItem() const
{
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) {
        return false;
    }
    const QAction* action = menu->actionAt(menu->mapFromGlobal(pointer_));
    return action != nullptr && action->objectName() == QLatin1String("N3");
}

void WindowSystem::Deliver(QWindow* window, QEvent::Type type, Qt::MouseButton button,
                           Qt::MouseButtons state)
{
    const QPointF local = pointer_ - window->geometry().topLeft();
    const int step = type == QEvent::MouseMove ? 100 : doubleClicking_ ? 20 : 250;
    qt_handleMouseEvent(window, local, pointer_, state, button, type, Qt::NoModifier, Clock(step));
}

void WindowSystem::Move(QPoint global)
{
    pointer_ = global;
    if (foreign_ != Qt::NoButton) {
        return;  // another client's grab takes the pointer
    }
    if (QWindow* window = Receiver()) {
        Deliver(window, QEvent::MouseMove, Qt::NoButton, ours_);
    }
}

void WindowSystem::Press(Qt::MouseButton button)
{
    if ((ours_ | foreign_) & button) {
        return;
    }
    QWindow* window = foreign_ == Qt::NoButton ? Receiver() : nullptr;
    if (window == nullptr) {
        foreign_ |= button;
        return;
    }
    if (OverExitItem()) {
        return;
    }
    if (ours_ == Qt::NoButton) {
        grab_ = window;
    }
    ours_ |= button;
    Deliver(window, QEvent::MouseButtonPress, button, ours_);
}

void WindowSystem::Release(Qt::MouseButton button)
{
    if (foreign_ & button) {
        foreign_ &= ~button;
        return;
    }
    if (!(ours_ & button) || OverExitItem()) {
        return;
    }
    ours_ &= ~button;
    if (QWindow* window = WindowOf(QApplication::activePopupWidget())
                              ? WindowOf(QApplication::activePopupWidget())
                          : grab_ ? grab_.data()
                                  : nullptr) {
        Deliver(window, QEvent::MouseButtonRelease, button, ours_);
    }
}

// Two clicks close in time at one place; Qt makes the second press a double click.
void WindowSystem::DoubleClick(Qt::MouseButton button)
{
    if ((ours_ | foreign_) & button) {
        return;
    }
    doubleClicking_ = true;
    for (int i = 0; i < 2; ++i) {
        Press(button);
        Release(button);
    }
    doubleClicking_ = false;
}

void WindowSystem::Key(int key)
{
    // The offscreen platform leaves the focus on a menu that has closed; an X server gives it
    // back to the window below, and there the keys go.
    QWindow* focus = QGuiApplication::focusWindow();
    if (focus == nullptr || !focus->isVisible()) {
        focus = main_;
    }
    if (focus == nullptr) {
        return;
    }
    // A menu open, or the menu bar taking keys after a click on it: keys could choose "Выход".
    const int bare = key & ~int(Qt::KeyboardModifierMask);
    const bool menuKeys = QApplication::activePopupWidget() != nullptr ||
                          (bar_ && bar_->activeAction() != nullptr) ||
                          qobject_cast<QMenuBar*>(QApplication::focusWidget()) != nullptr;
    if (menuKeys && bare != Qt::Key_Escape && bare != Qt::Key_F2) {
        return;
    }
    KeyInto(focus, key);
}

void WindowSystem::KeyInto(QWindow* window, int key)
{
    const auto modifiers = Qt::KeyboardModifiers(key & int(Qt::KeyboardModifierMask));
    QTest::keyClick(window, Qt::Key(key & ~int(Qt::KeyboardModifierMask)), modifiers);
}

void WindowSystem::ReleaseAll()
{
    for (Qt::MouseButton button :
         {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton, Qt::BackButton, Qt::ForwardButton}) {
        if (ours_ & button) {
            ours_ &= ~button;
            if (grab_) {
                Deliver(grab_, QEvent::MouseButtonRelease, button, ours_);
            }
        }
    }
    foreign_ = Qt::NoButton;
}
