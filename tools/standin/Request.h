#pragma once

#include <tuple>

#include "net/base/Frame.h"
#include "net/base/WireBytes.h"

/// A message from the client, read field by field in the types of its sender. Reading past its end throws.
class Request {
public:
    explicit Request(Frame frame) : frame_(std::move(frame)) {}

    int id() const { return frame_.id; }

    /// `auto branchId = request.read<Long>();` or `auto [bagId, cell] = request.read<s16, s16>();`
    template <class First, class... Others>
    auto read() {
        std::tuple<First, Others...> fields{};
        std::apply(WireReader(frame_.body), fields);
        if constexpr (sizeof...(Others) == 0) {
            return std::get<0>(fields);
        } else {
            return fields;
        }
    }

private:
    Frame frame_;
};
