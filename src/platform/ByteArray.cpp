/*
 * Moves the read position and handles strings with a 16-bit length for the byte buffer.
 */
#include "platform/ByteArray.h"

#include <stdexcept>

void ByteArray::setPosition(std::size_t position) {
    // A position equal to the size is allowed: it means that nothing is left to read.
    if (position > size()) throwPastEnd();
    position_ = position;
}

void ByteArray::clear() {
    bytes_.clear();
    position_ = 0;
}

void ByteArray::discardRead() {
    bytes_.erase(bytes_.begin(), bytes_.begin() + std::ptrdiff_t(position_));
    position_ = 0;
}

std::string ByteArray::readString() {
    const auto bytes = readBytes(read<u16>());
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

void ByteArray::writeString(std::string_view text) {
    // Checked before anything is written, so a refused text leaves the buffer unchanged. "ab"
    // becomes 00 02 61 62.
    if (text.size() > longestString) throw std::length_error("A string is too long for its 16-bit count");
    write(u16(text.size()));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

void ByteArray::throwPastEnd() { throw std::out_of_range("Read past the end of the bytes"); }
