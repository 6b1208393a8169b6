// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// FrameFit.h: fits a window on its screen again once the window manager's frame is known, which
// is only after the window is shown.
#pragma once

class QWidget;

// The first time the window's frame is larger than the window (a window manager has put its
// border and title bar around it), moves the window just enough that the whole frame lies on
// the available area of its screen. Later changes of the frame, and moves by the user, are left
// alone; without a window manager nothing happens.
void RefitWhenFramed(QWidget* window);
