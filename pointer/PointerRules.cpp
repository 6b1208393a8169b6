// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// PointerRules.cpp: who holds the pointer, which image is under it, and which moves are real.
#include "PointerRules.h"

#include <optional>
#include <utility>

namespace {

Holder HolderOf(Side side)
{
    return side == Side::Player ? Holder::Player : Holder::Computer;
}

// The side whose board a holder holds, or none.
std::optional<Side> SideOf(Holder holder)
{
    switch (holder) {
    case Holder::Player: return Side::Player;
    case Holder::Computer: return Side::Computer;
    case Holder::LeftUp:
    case Holder::OffBoards: break;
    }
    return std::nullopt;
}

}  // namespace

PointerRules::PointerRules(AreaOf areaOf) : areaOf_(std::move(areaOf)) {}

Deliveries PointerRules::Handle(const PointerInput& input)
{
    Deliveries out;
    if (input.kind == PointerInput::Kind::Flush) {
        FlushInto(out);
        return out;
    }
    DropIfMadeUpFor(input);
    FlushInto(out);
    if (!(input.heldBefore & LeftButton)) {
        holder_ = Holder::LeftUp;  // its release went to another window
    }
    switch (input.kind) {
    case PointerInput::Kind::Move:
        if (input.real) {
            MoveInto(out, input.at);
        } else {
            pending_ = true;
            pendingMove_ = input;
        }
        break;
    case PointerInput::Kind::Press: PressInto(out, input.button, input.at); break;
    case PointerInput::Kind::Release:
        if (input.button == LeftButton) {
            holder_ = Holder::LeftUp;
        }
        break;
    case PointerInput::Kind::Flush: break;
    }
    return out;
}

// The toolkit's own move before a press or a release copies that event's time and place, and
// the buttons that were down before it.
void PointerRules::DropIfMadeUpFor(const PointerInput& input)
{
    if (pending_ && input.kind != PointerInput::Kind::Move && pendingMove_.time == input.time &&
        pendingMove_.globalX == input.globalX && pendingMove_.globalY == input.globalY &&
        pendingMove_.heldBefore == input.heldBefore) {
        pending_ = false;
    }
}

void PointerRules::FlushInto(Deliveries& out)
{
    if (!pending_) {
        return;
    }
    pending_ = false;
    if (!(pendingMove_.heldBefore & LeftButton)) {
        holder_ = Holder::LeftUp;
    }
    MoveInto(out, pendingMove_.at);
}

void PointerRules::MoveInto(Deliveries& out, PixelPoint at)
{
    LoseHolderWithoutArea();
    if (const std::optional<Side> side = SideOf(Target(at))) {
        out.Add(At(Delivery::Kind::Move, *side, 0, at));
    }
}

// Only a left press takes the pointer, and only when nothing holds it yet.
void PointerRules::PressInto(Deliveries& out, Buttons button, PixelPoint at)
{
    LoseHolderWithoutArea();
    const Holder target = Target(at);
    if (button == LeftButton && holder_ == Holder::LeftUp) {
        holder_ = target;
    }
    if (const std::optional<Side> side = SideOf(target)) {
        out.Add(At(Delivery::Kind::Press, *side, button, at));
    }
}

void PointerRules::LoseHolderWithoutArea()
{
    const std::optional<Side> held = SideOf(holder_);
    if (held && areaOf_(*held).Empty()) {
        holder_ = Holder::LeftUp;
    }
}

bool PointerRules::Under(Side side, PixelPoint at) const
{
    return areaOf_(side).Contains(at);
}

Holder PointerRules::HolderAt(PixelPoint at) const
{
    for (Side side : {Side::Player, Side::Computer}) {
        if (Under(side, at)) {
            return HolderOf(side);
        }
    }
    return Holder::OffBoards;
}

// The holder while the left button is down, else the image under the pointer.
Holder PointerRules::Target(PixelPoint at) const
{
    return holder_ == Holder::LeftUp ? HolderAt(at) : holder_;
}

Delivery PointerRules::At(Delivery::Kind kind, Side side, Buttons button, PixelPoint at) const
{
    const ImageArea area = areaOf_(side);
    return {kind, side, button, {at.x - area.left, at.y - area.top}};
}
