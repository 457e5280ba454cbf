/*
 * Inflates zlib data chunk by chunk into a string, bounded in size.
 */
#include "utils/ByteArrayUtil.h"

#define ZLIB_CONST
#include <zlib.h>
#include <stdexcept>

std::string ByteArrayUtil::UnCompressToString(std::span<const s8> bytes) {
    z_stream stream{.next_in = reinterpret_cast<const Bytef*>(bytes.data()), .avail_in = uInt(bytes.size())};
    int status = inflateInit(&stream);
    std::string text;
    std::array<Bytef, 16384> chunk;
    // The size is checked between chunks, so the text passes the limit by at most 16384 bytes.
    while (status == Z_OK && text.size() <= largestInflated) {
        stream.next_out = chunk.data();
        stream.avail_out = chunk.size();
        status = inflate(&stream, Z_NO_FLUSH);
        text.append(chunk.data(), stream.next_out);
    }
    // Comes before both throws, which would otherwise leak zlib's state.
    inflateEnd(&stream);
    if (text.size() > largestInflated) throw std::runtime_error("The compressed data is too large");
    // Input that ends early also lands here, since `inflate` stops without reaching the stream's
    // end.
    if (status != Z_STREAM_END) throw std::runtime_error("The compressed data is damaged");
    return text;
}
