#pragma once

#include "platform/ByteArray.h"

/// One message as it travels, in either direction: a u16 length that includes the header, an s16 id, and the body.
struct Frame {
    static constexpr std::size_t headerSize = 4, longestBody = 0xFFFF - headerSize;

    /// Throws `std::length_error` for a body that the length field cannot hold.
    static ByteArray encode(int id, const ByteArray& body);
    bool operator==(const Frame&) const = default;

    int id = 0;
    ByteArray body;
};

/// Cuts a stream that arrives in pieces of any size into its frames.
class FrameCutter {
public:
    void append(std::span<const u8> bytes);
    /// Moves the next frame into `frame`, reusing its memory; false while that frame is incomplete. Throws
    /// `std::length_error` at a length shorter than the header, behind which no frame can be found.
    bool next(Frame& frame);
    void clear() { pending_.clear(); }

private:
    ByteArray pending_;
};
