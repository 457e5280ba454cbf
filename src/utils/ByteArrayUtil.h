#pragma once

#include <span>
#include <string>

#include "platform/Numbers.h"

namespace ByteArrayUtil {

inline constexpr std::size_t largestInflated = 16 << 20;

/// Inflates one zlib stream. Throws `std::runtime_error` for a bad stream, and for one that passes the limit.
std::string UnCompressToString(std::span<const s8> bytes);

}  // namespace ByteArrayUtil
