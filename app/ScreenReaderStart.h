// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// ScreenReaderStart.h: a screen reader started after the game still finds it.
#pragma once

// Before the application object: where Qt reads whether a screen reader runs only as it starts
// (Qt before 6.8), its bridge to the accessibility bus is kept on from the start, unless the user
// set the switch either way. Later Qts join the bus when a screen reader starts.
void KeepScreenReadersInReach();
