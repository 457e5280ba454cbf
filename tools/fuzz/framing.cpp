// The first byte of an input says in pieces of what size the others arrive from the server. However the stream is
// split, its frames must be the same, and together they must be the stream again.

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "net/base/Frame.h"

namespace {

struct Cut {
    std::vector<Frame> frames;
    bool broken = false;
    bool operator==(const Cut&) const = default;
};

Cut cut(std::span<const u8> stream, std::size_t pieceSize) {
    Cut result;
    FrameCutter cutter;
    Frame frame;
    try {
        for (std::size_t start = 0; start < stream.size(); start += pieceSize) {
            cutter.append(stream.subspan(start, std::min(pieceSize, stream.size() - start)));
            while (cutter.next(frame)) result.frames.push_back(frame);
        }
    } catch (const std::length_error&) {
        result.broken = true;
    }
    return result;
}

void require(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const u8* data, std::size_t size) {
    if (size == 0) return 0;
    const std::span<const u8> stream(data + 1, size - 1);
    const Cut whole = cut(stream, size);
    require(cut(stream, data[0] + 1u) == whole);

    ByteArray rest(stream);
    for (const Frame& frame : whole.frames) {
        const ByteArray bytes = Frame::encode(frame.id, frame.body);
        require(bytes == ByteArray(rest.readBytes(bytes.size())));
    }
    // What is left is the start of a frame, or has a length that no frame can have.
    const std::size_t left = rest.bytesAvailable();
    if (left >= Frame::headerSize) {
        const std::size_t length = rest.read<u16>();
        require(whole.broken ? length < Frame::headerSize : length > left);
    }
    return 0;
}
