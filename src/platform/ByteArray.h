#pragma once

#include <bit>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/Numbers.h"

/// A growable buffer of big-endian values. Writes append; reads start at `position` and throw `std::out_of_range`
/// rather than pass the end.
class ByteArray {
public:
    static constexpr std::size_t longestString = 0xFFFF;

    ByteArray() = default;
    explicit ByteArray(std::span<const u8> bytes) : bytes_(bytes.begin(), bytes.end()) {}
    explicit ByteArray(std::string_view bytes) : bytes_(bytes.begin(), bytes.end()) {}
    /// Takes the bytes over without copying them.
    static ByteArray adopt(std::vector<u8> bytes) {
        ByteArray made;
        made.bytes_ = std::move(bytes);
        return made;
    }
    bool operator==(const ByteArray& other) const { return bytes_ == other.bytes_; }

    std::size_t size() const { return bytes_.size(); }
    bool empty() const { return bytes_.empty(); }
    std::span<const u8> bytes() const { return bytes_; }
    std::string_view text() const { return {reinterpret_cast<const char*>(bytes_.data()), bytes_.size()}; }
    /// Hands the bytes on without copying them, and leaves the buffer empty.
    std::vector<u8> take() && {
        position_ = 0;
        return std::move(bytes_);
    }

    std::size_t position() const { return position_; }
    void setPosition(std::size_t position);
    std::size_t bytesAvailable() const { return bytes_.size() - position_; }
    /// Empties the buffer and keeps its memory.
    void clear();
    /// Drops the bytes before the position.
    void discardRead();

    /// Reads an integer or a float.
    template <class T>
    T read() {
        Bits<T> bits = 0;
        for (u8 byte : readBytes(sizeof(T))) bits = Bits<T>(bits << 8 | byte);
        return std::bit_cast<T>(bits);
    }
    /// The next bytes, valid until the buffer changes.
    std::span<const u8> readBytes(std::size_t count) {
        if (count > bytesAvailable()) throwPastEnd();
        position_ += count;
        return {bytes_.data() + position_ - count, count};
    }
    /// A u16 byte count and that much UTF-8.
    std::string readString();

    template <class T>
    void write(T value) {
        const auto bits = std::bit_cast<Bits<T>>(value);
        for (int shift = 8 * (sizeof(T) - 1); shift >= 0; shift -= 8) bytes_.push_back(u8(bits >> shift));
    }
    void writeBytes(std::span<const u8> bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }
    /// Throws `std::length_error` for a text that its count cannot hold.
    void writeString(std::string_view text);

private:
    template <class T>
    using Bits =
        std::conditional_t<sizeof(T) == 1, u8,
                           std::conditional_t<sizeof(T) == 2, u16, std::conditional_t<sizeof(T) == 4, u32, u64>>>;
    [[noreturn]] static void throwPastEnd();

    std::vector<u8> bytes_;
    std::size_t position_ = 0;
};
