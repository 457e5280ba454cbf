/*
 * Converts the two halves of a Long to and from bytes, hexadecimal and text in a given radix.
 */
#include "shell/Long.h"

#include <fmt/format.h>
#include <charconv>
#include <stdexcept>

#include "platform/ByteArray.h"

Long Long::read(ByteArray& input) { return Long(input.read<u64>()); }
void Long::write(ByteArray& output) const { output.write(value()); }

std::string Long::toHex() const { return fmt::format("{:x}{:08x}", high, low); }

Long Long::hexToLong(std::string_view text) {
    const auto half = [](std::string_view digits) {
        u32 value = 0;
        const char* end = digits.data() + digits.size();
        // An overflowing half is 0 too, since from_chars then leaves value untouched.
        return std::from_chars(digits.data(), end, value, 16).ptr == end ? value : 0;
    };
    // The last 8 characters make low and those before them high: "100000002" gives high 1 and low
    // 2, and "ff" gives high 0 and low 255.
    const std::size_t split = text.size() - std::min<std::size_t>(text.size(), 8);
    return {half(text.substr(0, split)), half(text.substr(split))};
}

Long Long::fromString(std::string_view text, unsigned radix) {
    if (radix == 0) {
        radix = text.starts_with("0x") ? 16 : 10;
        // The prefix goes only when the radix is left open; with an explicit 16, the x throws as a
        // bad digit.
        if (radix == 16) text.remove_prefix(2);
    }
    if (radix < 2 || radix > 36) throw std::invalid_argument("No such radix");
    u64 value = 0;
    for (const char& character : text) {
        unsigned digit = 0;
        if (std::from_chars(&character, &character + 1, digit, int(radix)).ec != std::errc())
            throw std::invalid_argument("No such digit");
        value = value * radix + digit;
    }
    return Long(value);
}
