// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Side.h: which of the two boards, the player's or the computer's: the one name of a board for
// the painting, the mouse model and the window alike.
#pragma once

#include <cstddef>

enum class Side { Player, Computer };

// The place of a board's own thing in a pair of them: 0 the player's, 1 the computer's.
constexpr std::size_t IndexOf(Side side)
{
    return side == Side::Player ? 0 : 1;
}
