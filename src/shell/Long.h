#pragma once

#include <compare>
#include <string>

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

    /// Never fails: a half that is unreadable is 0.
    static Long hexToLong(std::string_view text);
    /// A radix of 0 means 16 after "0x" and else 10. Throws `std::invalid_argument` for a bad radix or digit.
    static Long fromString(std::string_view text, unsigned radix = 0);

    std::string toString() const { return std::to_string(value()); }
    /// For link codes: `high` without leading zeros, then `low` in 8 digits.
    std::string toHex() const;
    double toNumber() const { return double(value()); }
    void add(u32 amount) { *this = Long(value() + amount); }
    void subtract(u32 amount) { *this = Long(value() - amount); }

    constexpr u64 value() const { return u64(high) << 32 | low; }
    constexpr bool isEqual(Long other) const { return *this == other; }
    constexpr auto operator<=>(const Long&) const = default;
};

template <>
struct std::hash<Long> {
    std::size_t operator()(Long id) const { return std::size_t(id.value()); }
};
