/*
 * Turns doubles and text into numbers without throwing: text goes through `toReal`, and `toInt`
 * then cuts and wraps the result.
 */
#include "platform/Numbers.h"

#include <cctype>
#include <charconv>
#include <cmath>

int toInt(double value) {
    if (!std::isfinite(value)) return 0;
    // `fmod` brings the value into the range of `s64` before the casts, which would otherwise be
    // undefined for huge values. 3000000000 gives -1294967296.
    return static_cast<int>(static_cast<s64>(std::fmod(value, 4294967296.0)));
}

int toInt(std::string_view text) { return toInt(toReal(text)); }

double toReal(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return 0;
    text = text.substr(first, text.find_last_not_of(blanks) - first + 1);

    const double sign = text.starts_with('-') ? -1 : 1;
    if (text.starts_with('-') || text.starts_with('+')) text.remove_prefix(1);
    // `from_chars` would accept "inf", "nan" and a second minus; this turns them away.
    if (text.empty() || !(std::isdigit(u8(text.front())) || text.front() == '.')) return NAN;

    const char* end = text.data() + text.size();
    // The number must reach the end of the text, so "12px" gives NaN.
    const auto whole = [&](std::from_chars_result result) { return result.ec == std::errc() && result.ptr == end; };
    if (text.starts_with("0x") || text.starts_with("0X")) {
        u64 value = 0;
        return whole(std::from_chars(text.data() + 2, end, value, 16)) ? sign * double(value) : NAN;
    }
    double value = 0;
    return whole(std::from_chars(text.data(), end, value)) ? sign * value : NAN;
}
