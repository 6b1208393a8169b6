// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Dispatch.cpp: a delivery of the mouse model as a call of the rules' handler.
#include "Dispatch.h"

#include <optional>

namespace {

// The rules know three buttons; any other (a side button) is no press for them.
std::optional<TMouseButton> RulesButton(Buttons button)
{
    switch (button) {
    case LeftButton: return TMouseButton::mbLeft;
    case RightButton: return TMouseButton::mbRight;
    case MiddleButton: return TMouseButton::mbMiddle;
    default: return std::nullopt;
    }
}

}  // namespace

void Dispatch(const Delivery& delivery, Game& game)
{
    const int X = delivery.at.x;
    const int Y = delivery.at.y;
    if (delivery.kind == Delivery::Kind::Move) {
        if (delivery.side == Side::Player) {
            game.rastkor(X, Y);
        }
        return;
    }
    const std::optional<TMouseButton> button = RulesButton(delivery.button);
    if (!button) {
        return;
    }
    if (delivery.side == Side::Player) {
        game.nash(*button, X, Y);
    } else {
        game.vistrel(X, Y);
    }
}
