// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// WindowFuzzInput.h: the window's event vocabulary in bytes. A move is an anchor (a board, the
// window near by, or the window with a reach of thousands of pixels) and an offset from it.
#pragma once

#include <QPoint>

#include "FuzzInput.h"
#include "WindowEvent.h"

WindowEvent ReadWindowEvent(ByteReader& in, QPoint image1, QPoint image2);
void WriteWindowEvent(ByteWriter& out, const WindowEvent& event);
