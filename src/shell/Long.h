#pragma once

#include <compare>

#include "platform/Numbers.h"

class ByteArray;

/// An unsigned 64-bit identifier or amount; zero stands for none.
struct Long final {
    u32 high = 0, low = 0;

    constexpr Long() = default;
    constexpr Long(u32 high, u32 low) : high(high), low(low) {}
    constexpr explicit Long(u64 value) : high(u32(value >> 32)), low(u32(value)) {}

    static Long read(ByteArray& input);
    void write(ByteArray& output) const;

    constexpr u64 value() const { return u64(high) << 32 | low; }
    constexpr bool isEqual(Long other) const { return *this == other; }
    constexpr auto operator<=>(const Long&) const = default;
};
