// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// FuzzBytes.h: the fuzzer's bytes as bounded integers, and integers written as bytes that read
// back as themselves (for the seed corpus). Values are taken off the end of the input, so that a
// fuzzer growing the input at its end changes the last events least; the seed corpus was laid
// down in this layout, and the writer lays its bytes down back to front.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

class ByteReader {
public:
    ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    // A value in min..max from as many bytes as the range needs, the first byte taken the most
    // significant; a wider value wraps into the range. An input that runs out gives what it had.
    template <typename T> T Take(T min, T max)
    {
        static_assert(std::is_integral_v<T> && sizeof(T) <= sizeof(std::uint64_t));
        const std::uint64_t range =
            static_cast<std::uint64_t>(max) - static_cast<std::uint64_t>(min);
        std::uint64_t value = 0;
        for (unsigned bits = 0; bits < 8 * sizeof(T) && (range >> bits) > 0 && size_ > 0;
             bits += 8) {
            value = (value << 8) | data_[--size_];
        }
        if (range != std::numeric_limits<std::uint64_t>::max()) {
            value %= range + 1;
        }
        return static_cast<T>(static_cast<std::uint64_t>(min) + value);
    }

    std::size_t Remaining() const { return size_; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
};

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
