// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// fuzz_bytes_test.cpp: the byte layout of the fuzz inputs; the seed corpus replays its games only
// while the reader takes exactly the bytes the writer laid down.
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FuzzBytes.h"

namespace {

struct Decoding {
    std::string name;
    std::vector<std::uint8_t> bytes;
    std::int64_t min;
    std::int64_t max;
    std::int64_t expected;
    std::size_t left;
};

// The reader takes as many bytes as the range needs, from the end, the last byte the most
// significant; the rest of the input stays for the next value.
const Decoding Decodings[] = {
    {"one_byte_from_the_end", {9, 7}, 0, 255, 7, 1},
    {"two_bytes_last_is_high", {1, 2}, 0, 65535, 0x0201, 0},
    {"small_range_takes_one_byte", {0xAA, 0xBB}, 0, 2, 0xBB % 3, 1},
    {"offset_from_a_negative_min", {0}, -1024, 1023, -1024, 0},
    {"wider_value_wraps_into_range", {0x12, 0xFF}, 0, 199, 0xFF % 200, 1},
    {"two_byte_value_wraps_into_range", {0xFF, 0xFF}, 0, 999, 0xFFFF % 1000, 0},
    {"empty_input_gives_min", {}, 5, 9, 5, 0},
    {"short_input_gives_what_it_had", {3}, 0, 65535, 3, 0},
    {"one_value_range_takes_nothing", {42}, 7, 7, 7, 1},
    {"whole_int_range", {0, 0, 0, 0}, INT_MIN, INT_MAX, INT_MIN, 0},
};

class ByteReaderDecodes : public testing::TestWithParam<Decoding> {};

TEST_P(ByteReaderDecodes, TakesTheBytesItNeedsFromTheEnd)
{
    const Decoding& d = GetParam();
    ByteReader in(d.bytes.data(), d.bytes.size());
    const std::int64_t value = (d.min >= INT_MIN && d.max <= INT_MAX)
                                   ? in.Take<int>(static_cast<int>(d.min), static_cast<int>(d.max))
                                   : in.Take<std::int64_t>(d.min, d.max);
    EXPECT_EQ(value, d.expected);
    EXPECT_EQ(in.Remaining(), d.left);
}

INSTANTIATE_TEST_SUITE_P(Layout, ByteReaderDecodes, testing::ValuesIn(Decodings),
                         [](const testing::TestParamInfo<Decoding>& tested) {
                             return tested.param.name;
                         });

// Every value the writer puts, in ranges of one to eight bytes, reads back in order, and nothing
// is left over: the seed corpus depends on it.
TEST(ByteWriter, WhatItWritesReadsBack)
{
    ByteWriter out;
    out.Put<std::uint64_t>(17, 0, 255);
    out.Put<int>(-1, -1024, 1023);
    out.Put<int>(INT_MIN, INT_MIN, INT_MAX);
    out.Put<int>(INT_MAX, INT_MIN, INT_MAX);
    out.Put<int>(2, 0, 2);
    out.Put<std::uint64_t>(UINT64_MAX - 3, 0, UINT64_MAX);
    out.Put<int>(4, 4, 4);
    const std::vector<std::uint8_t> bytes = out.Bytes();

    ByteReader in(bytes.data(), bytes.size());
    EXPECT_EQ(in.Take<std::uint64_t>(0, 255), 17u);
    EXPECT_EQ(in.Take<int>(-1024, 1023), -1);
    EXPECT_EQ(in.Take<int>(INT_MIN, INT_MAX), INT_MIN);
    EXPECT_EQ(in.Take<int>(INT_MIN, INT_MAX), INT_MAX);
    EXPECT_EQ(in.Take<int>(0, 2), 2);
    EXPECT_EQ(in.Take<std::uint64_t>(0, UINT64_MAX), UINT64_MAX - 3);
    EXPECT_EQ(in.Take<int>(4, 4), 4);
    EXPECT_EQ(in.Remaining(), 0u);
}

}  // namespace
