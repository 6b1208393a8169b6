// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Patience.h: how long a test waits for a window to be shown, activated or opened before it fails:
// long enough for a machine whose every core is busy with other work, since a wait ends as soon as
// the window is there.
#pragma once

inline constexpr int WindowPatienceMs = 60000;
