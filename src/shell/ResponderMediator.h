#pragma once

#include <vector>

#include "shell/NResponder.h"

/// The subscriptions of one screen, for a screen that leaves the bus while it lives on.
class ResponderMediator {
public:
    template <class... Payload, class Owner, class Function>
    void add(BusEvent<Payload...> event, const Owner& owner, Function function) {
        subscriptions_.emplace_back(event.text, Callback<void(const Payload&...)>(owner, function));
        NResponder::add(event, owner, function);
        static_assert(std::is_member_function_pointer_v<Function>, "Only a method can be found again to be removed");
    }

    void clean() {
        for (const auto& [action, listener] : std::exchange(subscriptions_, {})) NResponder::remove({action, listener});
    }

private:
    std::vector<std::pair<std::string, CallbackBase>> subscriptions_;
};
