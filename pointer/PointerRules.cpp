// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// PointerRules.cpp: who holds the pointer, which image is under it, and which moves are real.
#include "PointerRules.h"

#include <utility>

namespace {

Holder HolderOf(Image image)
{
    return image == Image::Image1 ? Holder::Image1 : Holder::Image2;
}

bool IsImage(Holder holder)
{
    return holder == Holder::Image1 || holder == Holder::Image2;
}

Image ImageOf(Holder holder)
{
    return holder == Holder::Image1 ? Image::Image1 : Image::Image2;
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
        holder_ = Holder::Nobody;  // its release went to another window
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
            holder_ = Holder::Nobody;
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
        holder_ = Holder::Nobody;
    }
    MoveInto(out, pendingMove_.at);
}

void PointerRules::MoveInto(Deliveries& out, PixelPoint at)
{
    LoseHolderWithoutArea();
    const Holder target = Target(at);
    if (IsImage(target)) {
        out.Add(At(Delivery::Kind::Move, target, 0, at));
    }
}

// Only a left press takes the pointer, and only when nothing holds it yet.
void PointerRules::PressInto(Deliveries& out, Buttons button, PixelPoint at)
{
    LoseHolderWithoutArea();
    const Holder target = Target(at);
    if (button == LeftButton && holder_ == Holder::Nobody) {
        holder_ = target;
    }
    if (IsImage(target)) {
        out.Add(At(Delivery::Kind::Press, target, button, at));
    }
}

void PointerRules::LoseHolderWithoutArea()
{
    if (IsImage(holder_) && areaOf_(ImageOf(holder_)).Empty()) {
        holder_ = Holder::Nobody;
    }
}

bool PointerRules::Under(Image image, PixelPoint at) const
{
    return areaOf_(image).Contains(at);
}

Holder PointerRules::HolderAt(PixelPoint at) const
{
    for (Image image : {Image::Image1, Image::Image2}) {
        if (Under(image, at)) {
            return HolderOf(image);
        }
    }
    return Holder::NoImage;
}

// The holder while the left button is down, else the image under the pointer.
Holder PointerRules::Target(PixelPoint at) const
{
    return holder_ == Holder::Nobody ? HolderAt(at) : holder_;
}

Delivery PointerRules::At(Delivery::Kind kind, Holder target, Buttons button, PixelPoint at) const
{
    const ImageArea area = areaOf_(ImageOf(target));
    return {kind, ImageOf(target), button, {at.x - area.left, at.y - area.top}};
}
