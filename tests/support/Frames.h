#pragma once

#include <fmt/format.h>

#include "net/MessageType.h"
#include "net/base/Frame.h"
#include "support/Hex.h"

/// Messages written by hand, each as its id and its body in the notation of `hexBytes`.
inline std::vector<Frame> frames(std::initializer_list<std::pair<int, std::string_view>> listings) {
    std::vector<Frame> result;
    for (const auto& [id, body] : listings) result.push_back({id, hexBytes(body)});
    return result;
}

inline void PrintTo(const Frame& frame, std::ostream* out) {
    *out << fmt::format("{} {} \"{:02X}\"", frame.id, MessageType::nameOf(frame.id), fmt::join(frame.body.bytes(), ""));
}
