#include "net/base/Frame.h"

#include <stdexcept>

ByteArray Frame::encode(int id, const ByteArray& body) {
    if (body.size() > longestBody) throw std::length_error("A body is too long for its frame");
    ByteArray bytes;
    bytes.write(u16(headerSize + body.size()));
    bytes.write(s16(id));
    bytes.writeBytes(body.bytes());
    return bytes;
}

void FrameCutter::append(std::span<const u8> bytes) {
    pending_.discardRead();
    pending_.writeBytes(bytes);
}

bool FrameCutter::next(Frame& frame) {
    const std::size_t start = pending_.position(), available = pending_.bytesAvailable();
    if (available < Frame::headerSize) return false;
    const std::size_t length = pending_.read<u16>();
    if (length < Frame::headerSize) throw std::length_error("A frame is shorter than its header");
    if (length > available) {
        pending_.setPosition(start);
        return false;
    }
    frame.id = pending_.read<s16>();
    frame.body.clear();
    frame.body.writeBytes(pending_.readBytes(length - Frame::headerSize));
    return true;
}
