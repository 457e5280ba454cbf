/*
 * Turns a hand-written listing into bytes by walking it once, with a flag for being inside quotes:
 * "0002 'Al'" gives 00 02 41 6C.
 */
#include "support/Hex.h"

#include <charconv>

ByteArray hexBytes(std::string_view listing) {
    ByteArray bytes;
    bool quoted = false;
    for (std::size_t i = 0; i < listing.size(); ++i) {
        if (listing[i] == '\'') {
            quoted = !quoted;
        } else if (quoted) {
            bytes.write(listing[i]);
        } else if (listing[i] != ' ') {
            // Takes two characters, one here and one by the loop; a lone last digit or a split
            // pair throws below.
            const std::string_view digits = listing.substr(i++, 2);
            u8 byte = 0;
            if (std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16).ptr != digits.data() + 2)
                throw std::invalid_argument("Not a pair of hexadecimal digits: " + std::string(digits));
            bytes.write(byte);
        }
    }
    return bytes;
}
