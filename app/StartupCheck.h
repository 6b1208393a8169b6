// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// StartupCheck.h: the start-ups that cannot work, each told in one line on stderr with exit status
// 1, where Qt would hang, abort or show a black window.
#pragma once

#include <QString>
#include <QtGlobal>

namespace StartupCheck {

// The exit status of a start-up that cannot work.
constexpr int FailureStatus = 1;

// Before the application object: exits where QT_SCALE_FACTOR or QT_SCREEN_SCALE_FACTORS holds a
// factor that is not a number above 0 (Qt would make a window of 1 × 1 or 65 376 × 65 376 pixels,
// or drop it unsaid). From here on, a thread that Qt cannot start (its X event reader, its D-Bus
// thread: Qt only warns, then waits for it for ever) and memory that runs out where no catch
// reaches (a function that may not throw, the event loop) end the program the same way.
void Arm();

// Once the application object has opened the display: exits where the screen has fewer than 16
// bits per pixel, on which Qt can paint nothing into the window.
void CheckScreen();

// Says that memory ran out, and exits.
[[noreturn]] void OutOfMemory();

// Called with every message of Qt, also while the display check holds them back: ends the program
// at Qt's word that it could not start a thread.
void Watch(QtMsgType type, const QString& text);

}  // namespace StartupCheck
