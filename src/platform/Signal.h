#pragma once

#include <vector>

#include "platform/Callback.h"

/// The list behind a `Signal`, free of its argument types so that it is compiled once.
class SignalBase {
public:
    SignalBase() = default;
    /// Listeners stay with the signal they connected to: a copy has none.
    SignalBase(const SignalBase&) {}
    // Nor does an assignment take any, so it copies nothing, itself included.
    SignalBase& operator=(const SignalBase&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)

    /// Ends every connection of the owner. Connecting and disconnecting are const: the list is the listeners', not
    /// the data of the signal's owner, so a screen follows a model that it reads through const.
    void disconnect(const Object* owner) const;
    void disconnectAll();
    bool empty() const;

protected:
    struct Slot {
        std::shared_ptr<const CallbackBase> callback;
        int priority = 0;
        bool connected = true;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;

    void add(std::shared_ptr<const CallbackBase> callback, int priority) const;
    void remove(const CallbackBase& callback) const;

    mutable std::shared_ptr<const Slots> slots_;  // replaced, never changed, so that a running emit keeps its list

private:
    void disconnectIf(const std::function<bool(const CallbackBase&)>& matches) const;
};

/// A list of listeners, called by falling priority and then in the order of connection. Connecting the same method of
/// the same owner again does nothing. A listener connected during an emit waits for the next one; a listener
/// disconnected during an emit is not called.
template <class... Args>
class Signal : public SignalBase {
public:
    using Listener = Callback<void(Args...)>;
    using SignalBase::disconnect;

    void connect(Listener listener, int priority = 0) const {
        add(std::make_shared<Listener>(std::move(listener)), priority);
    }
    template <class Owner, class Function>
    requires std::is_constructible_v<Listener, const Owner&, Function>
    void connect(const Owner& owner, Function function, int priority = 0) const {
        connect(Listener(owner, std::move(function)), priority);
    }

    template <class Owner, class Function>
    void disconnect(const Owner& owner, Function function) const {
        remove(Listener(owner, function));
    }

    /// Only who may change the owner emits: a model's readers follow it, they do not speak for it.
    void emit(Args... args) {
        each([&](const Listener& listener) {
            listener(args...);
            return true;
        });
    }

    /// Hands each listener to `visit` until that answers false.
    template <class Visit>
    void each(Visit visit) const {
        const auto slots = slots_;
        if (!slots) return;
        for (const auto& slot : *slots) {
            if (slot->connected && *slot->callback && !visit(static_cast<const Listener&>(*slot->callback))) return;
        }
    }
};
