// The first two bytes of an input choose a message, and the others are its body.

#include <cstdlib>

#include "net/message/s2c/AllDecoders.h"

namespace {

using Decode = void (*)(ByteArray&);

std::vector<Decode> everyDecoder() {
    std::vector<Decode> decoders;
    AllDecoders::forEachMessage(
        [&]<class Message>(const Message&) { decoders.push_back([](ByteArray& body) { decodeBody<Message>(body); }); });
    return decoders;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const u8* data, std::size_t size) {
    static const std::vector<Decode> decoders = everyDecoder();
    const int objectsBefore = Object::liveCount();
    ByteArray input(std::span(data, size));
    try {
        decoders[input.read<u16>() % decoders.size()](input);
    } catch (const std::out_of_range&) {
        // Running out of bytes is the one way in which a body may fail.
    }
    Object::collect();
    if (Object::liveCount() > objectsBefore) std::abort();
    return 0;
}
