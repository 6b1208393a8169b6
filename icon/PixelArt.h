// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// PixelArt.h: the program's icon, two pieces of pixel art scaled by whole numbers to any size.
#pragma once

#include <QIcon>
#include <QImage>
#include <QList>
#include <QSize>

namespace PixelArt {

// The sizes of the installed icons, which the window icon offers as well.
QList<int> IconSizes();

// The icon as a square of side `size`: the drawing (16 or 32 pixels) whose largest whole-number
// nearest scaling fits is scaled so and centred on a transparent square; on a tie the finer
// 32-pixel drawing wins.
QImage Scaled(int size);

// The 32-pixel drawing itself, the source of the scalable icon.
QImage Drawing32();

// The window icon: it offers every installed size and draws each only when asked for it.
QIcon WindowIcon();

}  // namespace PixelArt
