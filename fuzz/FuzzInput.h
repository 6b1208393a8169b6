// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// FuzzInput.h: the fuzzer's bytes read as the random play's events, and events written as bytes
// that read back as themselves (for the seed corpus).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzBytes.h"

#include "GamePlay.h"

inline constexpr std::size_t MaxFuzzEvents = 3000;

GameEvent ReadGameEvent(ByteReader& in);
void WriteGameEvent(ByteWriter& out, const GameEvent& event);
