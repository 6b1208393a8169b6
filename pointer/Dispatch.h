// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Dispatch.h: the one step from the mouse model into the rules: each delivery to the handler of
// its board, with the button as the rules name it.
#pragma once

#include "Game.h"
#include "PointerRules.h"

// Image1's mouse-down goes to nash and its mouse-move to rastkor; Image2's mouse-down goes to
// vistrel, which fires with every button, and Image2 has no move handler. The position is in the
// image's own pixels, as the rules take it.
void Dispatch(const Delivery& delivery, Game& game);
