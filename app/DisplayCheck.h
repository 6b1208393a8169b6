// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// DisplayCheck.h: turns Qt's abort when no display can be opened into a message and an exit status.
#pragma once

namespace DisplayCheck {

// The exit status when no window system can be reached.
constexpr int NoDisplayStatus = 1;

// From here until Release(), Qt's messages are held back; should Qt find no display to open,
// the program prints two lines, what was asked for (the -platform and -display of argv, else
// the environment) and that no platform plugin could start, then what Qt said, and exits with
// NoDisplayStatus.
void Arm(int argc, char* argv[]);

// Passes on the messages held back (a working start-up may have some) and restores Qt's handler.
void Release();

}  // namespace DisplayCheck
