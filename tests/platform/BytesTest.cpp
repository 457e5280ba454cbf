/*
 * Pins the byte layout of `ByteArray` and the way `toInt` reads text.
 */
#include <gtest/gtest.h>

#include "platform/ByteArray.h"

TEST(ByteArray, IsBigEndianAndRefusesToPassItsLimits) {
    ByteArray bytes;
    bytes.write<s16>(-2);
    bytes.write(1.5f);
    bytes.writeString("é");
    // The refused string must leave neither a count nor bytes behind: the ten bytes compared next
    // are 2 + 4 + 2 + 2.
    EXPECT_THROW(bytes.writeString(std::string(65536, 'x')), std::length_error);
    EXPECT_EQ(bytes.text(), std::string_view("\xFF\xFE\x3F\xC0\0\0\0\2\xC3\xA9", 10));
    EXPECT_EQ(bytes.read<s16>(), -2);
    EXPECT_EQ(bytes.read<f32>(), 1.5f);
    EXPECT_EQ(bytes.readString(), "é");
    EXPECT_THROW(bytes.read<u8>(), std::out_of_range);
}

TEST(Numbers, ToIntCutsWrapsAndGivesZeroForNonNumbers) {
    // 4294967297 is 2^32 + 1 and wraps to 1.
    const std::pair<const char*, int> cases[] = {{" -7.9 ", -7}, {"0x1F", 31}, {"1e3", 1000},     {"12px", 0},
                                                 {"", 0},        {"nan", 0},   {"4294967297", 1}, {"--1", 0}};
    for (const auto& [text, value] : cases) EXPECT_EQ(toInt(text), value) << text;
}
