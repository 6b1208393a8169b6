// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// FuzzInput.cpp: the rules' event vocabulary in bytes: a kind, a button, two coordinates, each
// either a pixel of the board, a position near it, or any int at all.
#include "FuzzInput.h"

#include <climits>

namespace {

int ReadCoordinate(ByteReader& in)
{
    switch (in.Take<int>(0, 2)) {
    case 0: return in.Take<int>(0, 199);
    case 1: return in.Take<int>(-1024, 1023);
    default: return in.Take<int>(INT_MIN, INT_MAX);
    }
}

void WriteCoordinate(ByteWriter& out, int value)
{
    if (value >= 0 && value <= 199) {
        out.Put(0, 0, 2);
        out.Put(value, 0, 199);
    } else if (value >= -1024 && value <= 1023) {
        out.Put(1, 0, 2);
        out.Put(value, -1024, 1023);
    } else {
        out.Put(2, 0, 2);
        out.Put(value, INT_MIN, INT_MAX);
    }
}

}  // namespace

GameEvent ReadGameEvent(ByteReader& in)
{
    GameEvent e;
    e.kind = static_cast<GameEvent::Kind>(in.Take<int>(0, 3));
    if (e.kind == GameEvent::Kind::Press) {
        e.button = static_cast<TMouseButton>(in.Take<int>(0, 2));
    }
    if (e.kind != GameEvent::Kind::NewGame) {
        e.x = ReadCoordinate(in);
        e.y = ReadCoordinate(in);
    }
    return e;
}

void WriteGameEvent(ByteWriter& out, const GameEvent& e)
{
    out.Put(static_cast<int>(e.kind), 0, 3);
    if (e.kind == GameEvent::Kind::Press) {
        out.Put(static_cast<int>(e.button), 0, 2);
    }
    if (e.kind != GameEvent::Kind::NewGame) {
        WriteCoordinate(out, e.x);
        WriteCoordinate(out, e.y);
    }
}
