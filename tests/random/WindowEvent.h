// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// WindowEvent.h: one piece of a person's input at the window system: the pointer moved, a
// button went down or up, a double click, a key. A press has no position of its own: it
// happens where the pointer is, as with a real mouse.
#pragma once

#include <array>
#include <optional>
#include <string>

#include <Qt>

// The five buttons of a mouse with side buttons.
inline constexpr std::array<Qt::MouseButton, 5> MouseButtons{
    Qt::LeftButton, Qt::RightButton, Qt::MiddleButton, Qt::BackButton, Qt::ForwardButton};

// Keys a person may hit by the way, besides F2; never Alt+F4.
inline constexpr std::array<int, 14> StrayKeys{Qt::Key_Escape,
                                               Qt::Key_Return,
                                               Qt::Key_Space,
                                               Qt::Key_Tab,
                                               Qt::Key_A,
                                               Qt::Key_1,
                                               Qt::Key_Left,
                                               Qt::Key_Down,
                                               Qt::Key_F1,
                                               Qt::Key_F10,
                                               Qt::Key_Backspace,
                                               (Qt::ShiftModifier | Qt::Key_F2).toCombined(),
                                               (Qt::ControlModifier | Qt::Key_F2).toCombined(),
                                               (Qt::AltModifier | Qt::Key_A).toCombined()};

struct WindowEvent {
    enum class Kind { Move, Press, Release, DoubleClick, Key };
    // Where a move goes: a point of the main window (x, y, outside it too), or an item of the
    // menu, found on the screen when the move is made.
    enum class Place { Window, MenuGame, MenuNewGame };
    // How a message box that this event opens is handled: answered for the harness, or the
    // real box, closed by a key.
    enum class Box { Injected, Enter, Escape };

    Kind kind = Kind::Move;
    Place place = Place::Window;
    int x = 0;
    int y = 0;
    Qt::MouseButton button = Qt::LeftButton;
    int key = 0;  // a Qt::Key with Qt::KeyboardModifiers or'ed in
    Box box = Box::Injected;

    // "move 120,45", "move menu-newgame", "press left", "double back", "key Shift+F2 box=enter"
    std::string Text() const;
    static std::optional<WindowEvent> Parse(const std::string& line);
};
