// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// WindowSystem.h: a mouse and a keyboard as an X server delivers them, over Qt's offscreen
// platform: one pointer whose presses go to the window under it, an implicit grab by the
// window that took the first of the buttons held, a popup menu that takes the whole pointer,
// and keys to the focused window. Events enter Qt as the platform plugin's do, so Qt itself
// finds the widget, grabs, synthesises moves and double clicks.
//
// Two things no person can do are never sent: a release of a button that is up and a press of
// one that is down. And the exit command is never chosen: while a menu is open, presses and
// releases over "Выход" are dropped, and while a menu or the menu bar takes keys, every key
// but Escape and F2.
#pragma once

#include <QMenuBar>
#include <QPoint>
#include <QPointer>
#include <QWindow>

class WindowSystem {
public:
    WindowSystem(QWindow* main, QMenuBar* bar) : main_(main), bar_(bar) {}

    void Move(QPoint global);
    void Press(Qt::MouseButton button);
    void Release(Qt::MouseButton button);
    void DoubleClick(Qt::MouseButton button);
    // `key` carries its modifiers, as a QKeyCombination does.
    void Key(int key);
    // Into a given window whatever has the focus: a message box's own button, say.
    static void KeyInto(QWindow* window, int key);

    // Lets go of every button, as at the end of a session.
    void ReleaseAll();

    QPoint Pointer() const { return pointer_; }
    Qt::MouseButtons Held() const { return ours_ | foreign_; }

private:
    QWindow* WindowUnderPointer() const;
    QWindow* Receiver() const;
    bool OverExitItem() const;
    void Deliver(QWindow* window, QEvent::Type type, Qt::MouseButton button,
                 Qt::MouseButtons state);

    QPointer<QWindow> main_;
    QPointer<QMenuBar> bar_;
    QPointer<QWindow> grab_;  // the window that had the first press of the buttons held
    QPoint pointer_{-5000, -5000};
    Qt::MouseButtons ours_;     // held, delivered to our windows
    Qt::MouseButtons foreign_;  // held, pressed where none of our windows was
    bool doubleClicking_ = false;
};
