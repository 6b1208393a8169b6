// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// FuzzInput.h: the fuzzer's bytes read as the random play's events, and events written as bytes
// that read back as themselves (for the seed corpus). Values are taken with FuzzedDataProvider's
// ConsumeIntegralInRange, which pulls them off the end of the input, so the writer lays its
// bytes down back to front.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "CorePlay.h"

inline constexpr std::size_t MaxFuzzEvents = 3000;

// Collects the values in the order the reader takes them, then gives the bytes.
class ByteWriter {
public:
    template <typename T> void Put(T value, T min, T max)
    {
        const std::uint64_t range =
            static_cast<std::uint64_t>(max) - static_cast<std::uint64_t>(min);
        const std::uint64_t offset =
            static_cast<std::uint64_t>(value) - static_cast<std::uint64_t>(min);
        int bytes = 0;
        while (bytes < static_cast<int>(sizeof(T)) && (range >> (8 * bytes)) > 0) {
            ++bytes;
        }
        // The reader shifts earlier bytes up: the first byte taken is the most significant.
        for (int i = bytes - 1; i >= 0; --i) {
            taken_.push_back(static_cast<std::uint8_t>(offset >> (8 * i)));
        }
    }

    std::vector<std::uint8_t> Bytes() const { return {taken_.rbegin(), taken_.rend()}; }

private:
    std::vector<std::uint8_t> taken_;
};

CoreEvent ReadCoreEvent(FuzzedDataProvider& in);
void WriteCoreEvent(ByteWriter& out, const CoreEvent& event);
