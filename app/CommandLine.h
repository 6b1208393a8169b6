// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// CommandLine.h: the program's options, answered before any window or display is needed.
#pragma once

#include <optional>

namespace CommandLine {

// The exit status when the help or the version cannot be written to stdout.
constexpr int OutputErrorStatus = 1;

// Parses argv. Returns the exit status when the command line is answered without playing
// (--help, --version, a bad option); std::nullopt when the game is to start. Qt's own
// options (-platform, -display, -style …) are accepted and left in argv for QApplication.
std::optional<int> Answer(int argc, char* argv[]);

}  // namespace CommandLine
