/*
 * Collects bus events and signals in one list of lines, so a test can check their order across
 * sources as well as their payloads.
 */
#pragma once

#include <gmock/gmock.h>

#include "platform/Signal.h"
#include "shell/Long.h"
#include "shell/NResponder.h"

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down the bus events and signals that it is told to listen to.
class Heard final : public Object {
    template <class... Payload>
    auto noting(std::string name) {
        // The fold puts a blank before each payload: "set" with 0 becomes "set 0", and an event
        // without payload leaves just the name.
        return [this, name](const Payload&... payload) { lines_.push_back((name + ... + (" " + textOf(payload)))); };
    }

public:
    template <class... Payload>
    void listen(BusEvent<Payload...> event, std::string name) {
        NResponder::add(event, this, noting<Payload...>(name));
    }
    template <class... Payload>
    void listen(Signal<Payload...>& signal, std::string name) {
        signal.connect(this, noting<Payload...>(name));
    }
    // Empties the list, so the next call shows only what was heard since.
    std::vector<std::string> take() { return std::exchange(lines_, {}); }

private:
    static std::string textOf(int value) { return std::to_string(value); }
    static std::string textOf(Long value) { return value.toString(); }

    std::vector<std::string> lines_;
};

inline std::vector<Long> ids(std::initializer_list<u64> values) { return {values.begin(), values.end()}; }

// GoogleTest finds this by its name when it prints a Long in a failed comparison.
inline void PrintTo(Long id, std::ostream* out) { *out << id.toString(); }
