#pragma once

#include <cstdint>
#include <string_view>

using s8 = std::int8_t;
using u8 = std::uint8_t;
using s16 = std::int16_t;
using u16 = std::uint16_t;
using s32 = std::int32_t;
using u32 = std::uint32_t;
using s64 = std::int64_t;
using u64 = std::uint64_t;
using f32 = float;

/// Cuts toward zero and wraps into 32 bits; NaN and the infinities give 0.
int toInt(double value);
/// `toInt` of `toReal`: a text that is no number gives 0.
int toInt(std::string_view text);
/// A decimal or "0x" number with optional blanks around it. A blank text gives 0, anything else NaN.
double toReal(std::string_view text);
