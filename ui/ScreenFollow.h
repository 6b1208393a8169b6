// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// ScreenFollow.h: keeps a window of fixed size whole on one screen while the screens, their sizes
// and their scales change under it, which Qt leaves to the window.
#pragma once

class QPoint;
class QWidget;

// Places the window, not yet shown, with its top-left corner at `home` on the screen under that
// point (else the primary, else the first that holds it), moved just enough to lie whole on it.
// Fits it again the same way once a window manager's frame is known, on a change of its screen
// or of a screen's scale, and when screens are added, removed or resized: first it takes its size
// anew in the new screen's device pixels, then it is fitted onto the screen now under it. Where
// no screen holds it, its top-left corner (title bar, menu, the player's board beneath) stays on
// the screen, and one line on stderr says so. Moves by the user within one screen are left alone.
void FollowScreens(QWidget* window, const QPoint& home);
